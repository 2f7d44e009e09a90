/*
 * Builds the season page and the pop-up shown for a map that belongs to a season. Both store their
 * widgets in the controllers, which later fill in the texts and make rows from the tile template.
 * A click on a tile or on the pop-up's button runs several handlers in a row, and these join the
 * season list, the map list and the top bar.
 */
#include "game/catalogue/CanvasSeasonLockPop.h"
#include "scenes/catalogue/MenuParts.h"
#include "scenes/catalogue/MenuWidgets.h"

namespace {

Object& BuildSeasonRow(Object& content, const MenuParts& menu) {
    // The tile is described by a function, which captures the menu by value so that it can run
    // after the caller's MenuParts is gone. The references inside still lead to the same
    // controllers.
    return Object::Template("Season", &content, [menu](Object& tile) {
        tile.Add<Widget>();
        auto& face = tile.Add<Image>(Theme::raised.Lighter(0.1f), Theme::cardRadius);
        face.bottomColor = Theme::panel;
        face.lip = 6;
        tile.Add<Stack>(Direction::Down, 4, 16).along = Align::Center;
        Ui::Icon(tile, "emoji_events", 84, Theme::primary);

        auto& row = tile.Add<SeasonListElement>();
        row.txtSeason = Ui::Label(tile, "SeasonName", "", Theme::title);
        auto& button = tile.Add<Button>();
        // The handler receives this tile's own SeasonListElement, which is how the controller
        // knows what was clicked.
        button.onClick.Add(
            Bind(menu.seasons, &CanvasSeasonList::On_SeasonListElementClicked, Ref<SeasonListElement>(row)));
        button.onClick.Add(Ui::Show(menu.topBar.Owner()));
        SwellOnHover(button);
    });
}

void BuildSeasonList(const MenuParts& menu) {
    Object& page = *menu.seasons.canvasSeasonList;
    Object& header = BuildPageHeader(page, "btnSeasonsBack", Theme::margin, menu.GoHome());
    Ui::Label(header, "txtSeasonsTitle", "Seasons", Theme::title);
    Ui::Label(header, "txtAboutSeasons", "Series of maps, played one after the other", Theme::body);

    ScrollView& view = Ui::List(page, "SeasonGrid");
    // The list begins 88 below the top edge, which leaves room for the header row.
    view.Area().Fill({0, 88, 0, 0});
    Object& content = view.content->Owner();
    content.Add<Grid>(4, 1.4f, 18, Insets(Theme::margin, 8, Theme::margin, Theme::margin));
    menu.seasons.content = content;
    menu.seasons.elem = BuildSeasonRow(content, menu);
    menu.seasons.status = BuildListStatus(view.Owner());
}

void BuildSeasonPopUp(const MenuParts& menu) {
    Object& canvas = Canvas::Create("CanvasSeasonPop", Theme::Order::dialogs);
    canvas.SetActive(false);
    const auto [window, card] = Ui::Dialog(canvas, "SeasonPop", "", 480, Ui::Hide(canvas));
    // The canvas alone decides whether the pop-up shows. The window inside is switched on once and
    // left so, or showing the canvas would reveal nothing but an empty layer.
    window.SetActive(true);

    auto& pop = canvas.Add<CanvasSeasonLockPop>();
    pop.mlcc = menu.list;
    menu.list.lockPopCanvasSeason = pop;
    Ui::Icon(card, "emoji_events", 84, Theme::primary);
    pop.titleText = Ui::Label(card, "SeasonPopTitle", "", Theme::Rich(Theme::title));
    Ui::Paragraph(card, "txtSeasonPopBody", "This map is part of a season. Play all of its levels in order!");

    // The handlers are added in working order: hide the pop-up, empty the search, prepare the
    // canvases, open the season. Emptying the search leads home, so it must not come after the
    // season is opened.
    Button& open = Ui::PrimaryButton(card, "txtOpenSeason", "", Ui::Hide(canvas), "play_arrow");
    open.onClick.Add(menu.list, &CanvasMapList::ResetSearchArea);
    open.onClick.Add(menu.topBar, &CanvasTopButtons::PrepareCanvases);
    open.onClick.Add(pop, &CanvasSeasonLockPop::OpenSeason);
    // The caption is found by name, so this string must stay equal to the one given to
    // PrimaryButton above.
    pop.buttonText = open.Owner().Child("txtOpenSeason").Require<Text>();
}

}  // namespace

void BuildSeasonScreens(const MenuParts& menu) {
    BuildSeasonList(menu);
    BuildSeasonPopUp(menu);
}
