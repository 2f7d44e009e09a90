/*
 * Lays out the menu's main page: a column with the logo and play button on the left, a side column
 * at the top right, and a shelf along the bottom holding the featured maps and the footer. Clicks
 * are bound to the components in MenuParts, which also receive the labels and containers they have
 * to fill. The actions, side column and footer are returned so that the caller can add to them.
 */
#include "engine/platform/Application.h"
#include "game/catalogue/CanvasSupport.h"
#include "game/startup/Util.h"
#include "scenes/catalogue/MapCard.h"
#include "scenes/catalogue/MenuParts.h"
#include "scenes/catalogue/MenuWidgets.h"
#include "scenes/startup/Links.h"

namespace {

constexpr float footerHeight = 44;
// Together with the footer this makes the shelf 214 + 44 = 258 high. BuildActions keeps the same
// 258 clear at the bottom, so its column ends where the shelf begins.
constexpr float stripHeight = 214;

void BuildPlayButton(Object& column, CanvasMainMenu& page) {
    Button& play =
        Ui::BlankButton(column, "btnMenuPlay", Bind(page, &CanvasMainMenu::On_FeaturedSeasonClick), Theme::primary);
    auto& face = play.Owner().Require<Image>();
    face.color = Theme::primary.Lighter(0.2f);
    face.bottomColor = Theme::primary;
    face.radius = Theme::cardRadius;
    face.lip = 6;
    face.shadow = 14;
    play.Area().Sized(0, 100);
    play.Owner().Add<Stack>(Direction::Right, 6, Insets(18, 0, 22, 0));
    Ui::Icon(play.Owner(), "play_arrow", 64, Theme::ink);
    Ui::Label(play.Owner(), "txtMenuPlay", "PLAY", {.size = 48, .color = Theme::ink, .weight = 900}).Area().Grow();

    Object& chip = Ui::Panel(play.Owner(), "FeaturedSeason", Theme::ink.WithAlpha(0.14f)).Area().Sized(96, 48).Owner();
    chip.Add<Stack>(Direction::Right, 2, Insets(10, 0));
    Ui::Icon(chip, "emoji_events", 26, Theme::ink);
    // Shows dots until the page component writes the season through this reference.
    page.txtSeason = Ui::Label(chip, "txtFeaturedSeasonId", "...", Theme::Tinted(Theme::button, Theme::ink));
    page.txtSeason->Area().Grow();
    SwellOnHover(Ui::Shortcut(play, Key::Enter));
}

Object& BuildActions(Object& page, const MenuParts& menu) {
    Object& column = Ui::Group(page, "Actions");
    Widget& area = Ui::Area(column).Fill({0, MenuParts::barHeight, 0, footerHeight + stripHeight});
    // Fill stretched the area both ways. Setting the right anchor and the pivot to 0 pins it to
    // the left edge with a fixed width, while the vertical stretch between top bar and shelf
    // remains. Calling Fill after this would undo it.
    area.anchorMax.x = area.pivot.x = 0;
    area.position.x = 2 * Theme::margin;
    area.size.x = 440;
    column.Add<Stack>(Direction::Down, 16).along = Align::Center;

    Ui::Logo(column);
    BuildPlayButton(column, menu.mainPage);
    Object& row = Ui::Row(column, "More");
    // Opens the seasons and then hides this page itself. Build, below, does not hide it, but
    // leaves the change of page to what follows from On_ListUserMaps.
    Ui::TextButton(row, "txtMenuSeasons", "Seasons",
                   Ui::Both(Bind(menu.mainPage, &CanvasMainMenu::On_SeasonsClick), Ui::Hide(page)), Theme::raised,
                   "emoji_events");
    Ui::TextButton(row, "txtMenuBuild", "Build", Bind(menu.localMaps, &MapListLocalUserMaps::On_ListUserMaps),
                   Theme::raised, "construction");
    return column;
}

void BuildStrip(Object& shelf, const MenuParts& menu) {
    Ui::Label(shelf, "txtStripTitle", "Featured maps", Theme::Resized(Theme::heading, 19))
        .Area()
        .Band(Anchor::Top, 34, {Theme::margin, 2});
    ScrollView& view = Ui::List(shelf, "FeaturedStrip", Direction::Right);
    // Leaves 30 for the title above and the footer's height below, so of the shelf's 258 the strip
    // gets 184.
    view.Area().Fill({0, 30, 0, footerHeight});
    // A card starts at the 235 of mapCardWidth and may grow to one and a half times that, 352.5.
    Object& content = view.content->Owner();
    // On a wide screen the cards widen to fill the strip, but no further than keeps their pictures whole enough.
    content.Add<Stack>(Direction::Right, Theme::gap, Insets(Theme::margin, 6, Theme::margin, 14)).growLimit =
        1.5f * mapCardWidth;

    MapSlider& strip = menu.strip;
    strip.panelContent = content;
    // The list type is passed by reference, so the strip has to outlive its cards' template.
    strip.panelElement = BuildMapCard(content, menu, strip.maptype, Bind(strip, &MapSlider::On_SliderMapClicked));
    strip.status = BuildListStatus(view.Owner());
}

// Turns an ordinary text button into a quiet footer link: clear background, small caption text,
// muted icon. The label and icon are looked up by child name, so the text name must match and an
// icon has to be given.
void Link(Object& footer, const std::string& textName, std::string text, const std::string& icon, Ui::Action action) {
    Button& link = Ui::TextButton(footer, textName, std::move(text), std::move(action), Color::Clear(), icon);
    // Fits the width to the content and stops the button from growing, so the links stand side by
    // side. The height is 44 - 4 = 40.
    link.Area().Grow(0).Sized(0, footerHeight - 4).Fit(true, false);
    auto& label = link.Owner().Child(textName).Require<Text>();
    label.style = Theme::caption;
    label.Area().Grow(0);
    auto& mark = link.Owner().Child("Icon").Require<Image>();
    mark.color = Theme::muted;
    mark.Area().Sized(20, 20);
}

Object& BuildFooter(Object& shelf, const MenuParts& menu) {
    Object& footer = Ui::Row(shelf, "Footer", 0);
    Ui::Area(footer).Band(Anchor::Bottom, 0, {8, 0, Theme::margin, 2});
    auto& support = footer.Add<CanvasSupport>();
    support.address = Links::supportMail;
    menu.scene.privacyUrl = Links::privacyPage;
    // On iOS an application is left by the system's own gesture.
    if (!Util::iOS()) Link(footer, "txtMenuQuit", "Quit", "power_settings_new", Application::Quit);
    Link(footer, "txtMenuSupport", "Support", "mail", Bind(support, &CanvasSupport::On_ContactSupport_Clicked));
    Link(footer, "txtMenuPrivacy", "Privacy policy", "policy", Bind(menu.scene, &MenuScene::On_PrivacyPolicy));
    // Takes up the room after the links. Whatever the caller adds to the returned footer comes
    // after the spacer, at the far end.
    Ui::Spacer(footer);
    return footer;
}

}  // namespace

MainPageSlots BuildMainPage(const MenuParts& menu) {
    Object& page = menu.mainPage.Owner();
    Object& actions = BuildActions(page, menu);

    Object& side = Ui::Column(page, "Side");
    Ui::Area(side).Place(Anchor::TopRight, {Theme::margin, MenuParts::barHeight + Theme::gap}, {300, 0});
    side.Require<Stack>().across = Align::End;

    Image& shelf = Ui::Panel(page, "Shelf", Theme::glass, 0);
    shelf.bottomColor = Theme::ink.WithAlpha(0.92f);
    shelf.Area().Band(Anchor::Bottom, stripHeight + footerHeight);
    BuildStrip(shelf.Owner(), menu);
    // The footer is built here, after the strip, so it is the later of the shelf's two parts.
    return {actions, side, BuildFooter(shelf.Owner(), menu)};
}
