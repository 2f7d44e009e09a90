/*
 * Defines the template for a map's card, used by the main page's strip and by the list's grid. The
 * template holds the picture, captions, season marks, administrator's button and lock cover;
 * labels start empty and carry fixed names through which they can be filled. SeasonMarks then
 * reads the map back from the card and decides which season mark to show. Clicks go to the list or
 * to the caller's onClick.
 */
#include "scenes/catalogue/MapCard.h"

#include "game/catalogue/CanvasSeasonLockPop.h"
#include "game/catalogue/ListType.h"
#include "scenes/catalogue/MenuWidgets.h"

namespace {

/// In a season's own list a card shows its place in the season; in any other list, which season it is from.
class SeasonMarks : public Component {
public:
    Ref<Object> tag, badge;
    Ref<Text> number;
    bool inSeasonList = false;

    // ReadFrom takes the map from the card itself, so the card's labels need their values before
    // this runs.
    void OnCreate() override {
        const MapElement map = MapElement::ReadFrom(Owner());
        const bool inSeason = !map.seasonName.empty();
        // At most one mark is shown. A map in no season gets neither; in a season list it gets the
        // numbered badge; in another list it gets the tag, provided the season is active.
        tag->SetActive(inSeason && !inSeasonList && map.seasonActive);
        badge->SetActive(inSeason && inSeasonList);
        // Positions count from 0 but are shown from 1, so index 0 reads "1". The LL does the sum
        // in long long, so the largest int does not overflow.
        number->text = std::to_string(map.seasonMapIdx + 1LL);
    }
};

void AddCaption(Object& panel) {
    constexpr TextStyle nameStyle = Theme::Resized(Theme::heading, 20);
    constexpr TextStyle small = Theme::Resized(Theme::caption, 15);
    Ui::Label(panel, "TextMapName", "", nameStyle).Area().Band(Anchor::Bottom, 26, {12, 25});
    // Shares its style with the label above but sits 10 lower. Both are 26 high and would overlap,
    // so a card is legible with just one of them filled.
    Ui::Label(panel, "TextMapName2", "", nameStyle).Area().Band(Anchor::Bottom, 26, {12, 15});

    Object& line = Ui::Row(panel, "Byline", 6);
    Ui::Area(line).Band(Anchor::Bottom, 0, {12, 7});
    // Takes the width that TextOnline leaves instead of fitting its own text, so a long name does
    // not push the other label out.
    Ui::Label(line, "TextNick", "", small).Area().Fit(false, true).Grow();
    Ui::Label(line, "TextOnline", "", Theme::Tinted(small, Theme::good.Lighter(0.35f)));

    for (const char* hidden : {"TextId", "TextVersion", "TextFeatured", "TextSeasonMapIdx", "TextSeasonActive"})
        Ui::Label(panel, hidden, "").SetActive(false);
}

void AddSeasonMarks(Object& panel, CanvasMapList& list, SeasonMarks& marks) {
    Button& tag = Ui::BlankButton(panel, "btnMapSeason", {}, Theme::panel.WithAlpha(0.9f));
    tag.Area().Place(Anchor::TopLeft, {10, 10}, {76, 32});
    tag.Owner().Add<Stack>(Direction::Right, 4, Insets(8, 0));
    Ui::Icon(tag.Owner(), "emoji_events", 18, Theme::primary);
    Text& season = Ui::Label(tag.Owner(), "TextSeasonName", "", Theme::Resized(Theme::button, 16));
    season.Area().Grow();
    // Passes a reference to the label, not its text, which is still empty at this point; the
    // handler can read the season when clicked.
    tag.onClick.Add(Bind(list, &CanvasMapList::On_SeasonClicked, Ref<Text>(season)));
    // Dereferenced while the card is being built, so the list's lockPopCanvasSeason has to be set
    // beforehand.
    tag.onClick.Add(Ui::Show(list.lockPopCanvasSeason->Owner()));
    marks.tag = tag.Owner();

    Image& badge = Ui::Panel(panel, "SeasonBadge", Theme::primary);
    badge.lip = 3;
    marks.badge = badge.Area().Place(Anchor::TopLeft, {12, 12}, {46, 46}).Owner();
    marks.number =
        Ui::Label(badge.Owner(), "SeasonNumber", "", Theme::Tinted(Theme::Resized(Theme::title, 28), Theme::ink));
}

}  // namespace

Sprite NoMapPicture() { return Texture::Load("art/no-picture.svg"); }

Object& BuildMapCard(Object& content, const MenuParts& menu, const std::string& maptype,
                     std::function<void(Ref<Object>)> onClick) {
    // The list and its type are captured by reference, the click action by copy. A list type that
    // changes later is therefore seen the next time this body runs.
    return Object::Template("MapCard", &content, [&list = menu.list, &maptype, onClick](Object& card) {
        // A grid gives a card its size; a row shares out what room its cards leave.
        card.Add<Widget>().Sized(mapCardWidth, 0).Grow();
        card.Add<Image>(Theme::panel.Lighter(0.04f), Theme::radius + 2).lip = 4;
        auto& button = card.Add<Button>();
        button.onClick.Add([onClick, self = Ref<Object>(card)] { onClick(self); });
        SwellOnHover(button);

        Object& panel = Ui::Group(card, "pnlMap");
        Image& picture = Ui::Art(panel, "Image", NoMapPicture(), {});
        picture.fit = Image::Fit::Cover;
        picture.radius = Theme::radius - 2;
        // A margin of 4 on three sides; the 54 left at the bottom is where AddCaption places its
        // labels.
        picture.Area().Fill({4, 4, 4, mapCardCaption});
        AddCaption(panel);

        auto& marks = card.Add<SeasonMarks>();
        marks.inSeasonList = ListType::IsSeason(maptype);
        AddSeasonMarks(panel, list, marks);

        Ui::IconButton(panel, "btnMapAdmin", "shield",
                       Bind(list, &CanvasMapList::On_MapAdminClicked, Ref<Object>(card)), Theme::danger)
            .Area()
            .Place(Anchor::TopRight, {10, 10}, {44, 44});
        // Made last and on the card itself, not inside pnlMap, so that it can cover that whole
        // group.
        Ui::Icon(Ui::Panel(card, "pnlLocked", Theme::scrim).Owner(), "lock", 48);
    });
}
