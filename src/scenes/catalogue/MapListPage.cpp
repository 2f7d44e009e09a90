/*
 * Fills the page that shows a list of maps: a heading, a scrolling grid and a dialog asking for an
 * update. CanvasMapList is the shared state: the builders give it the grid, card template, status
 * and dialog, and ListHeading watches its list type to caption the page. The player's own maps use
 * the same grid, with a tile for making a new one. The page object and the seasons page's content
 * must exist before BuildMapListPage is called.
 */
#include "engine/net/Url.h"
#include "game/catalogue/AspectScaler.h"
#include "game/catalogue/ListType.h"
#include "game/startup/Util.h"
#include "scenes/catalogue/MapCard.h"
#include "scenes/catalogue/MenuParts.h"
#include "scenes/catalogue/MenuWidgets.h"
#include "scenes/startup/Links.h"

namespace {

/// Says over the grid which list it holds, and keeps the list's status clear of the cards.
class ListHeading : public Component {
public:
    Ref<CanvasMapList> list;
    std::map<std::string, Ref<Object>> captions;  ///< By the first segment of the list type.
    Ref<Text> subject;                            ///< The second segment: a season, or what was searched for.

    // Derives the heading afresh on every update, so code that switches the list need not tell it.
    void LateUpdate() override {
        // An untitled list wins over everything else and yields an empty type, which leaves the
        // subject hidden. Next comes the player's own listing, and only then the list's own type.
        const std::string type = list->untitled                                         ? ""
                                 : *CanvasMapList::listingType == MapListingType::Local ? "local"
                                                                                        : list->maptype;
        // "season/Spring%20Cup" splits into the kind "season", which selects the caption, and the
        // subject "Spring Cup" after decoding. Without a slash the whole string is the kind and
        // the subject is hidden.
        const std::size_t slash = type.find('/');
        for (const auto& [kind, caption] : captions) caption->SetActive(kind == type.substr(0, slash));
        subject->SetActive(slash != type.npos);
        if (slash != type.npos) subject->text = Url::Decode(type.substr(slash + 1));

        Widget& status = Ui::Area(list->status->Owner());
        // Once the grid has some height the status shrinks to a band of 100 at the bottom; over an
        // empty grid it fills the view.
        if (list->panelMaps->content->size.y > 0)
            status.Band(Anchor::Bottom, 100);
        else
            status.Fill();
    }
};

void BuildHeading(Object& page, const MenuParts& menu) {
    Object& header = BuildPageHeader(page, "btnListBack", MenuParts::barHeight + 10, menu.GoHome());
    auto& heading = header.Add<ListHeading>();
    heading.list = menu.list;
    heading.subject =
        Ui::Label(header, "ListSubject", "", Theme::Tinted(Theme::Resized(Theme::heading, 30), Theme::primary));
    const auto caption = [&](const char* kind, const char* name, const char* text) {
        // The key has to equal the first segment of the list type. A type without an entry here
        // leaves the page with no caption.
        heading.captions[kind] = Ui::Label(header, name, text, Theme::heading).Owner();
    };
    caption("season", "txtAboutSeason", "Pick a level. Each finish leads on to the next.");
    caption(ListType::featured, "txtAboutFeatured", "Hand-picked maps");
    caption(ListType::popular, "txtAboutPopular", "The most played maps");
    caption(ListType::newest, "txtAboutNew", "The latest maps");
    caption(ListType::explore, "txtAboutExplore", "Try something different");
    caption(ListType::recents, "txtAboutRecent", "The maps you played last");
    caption("search", "txtAboutSearch", "Search results");
    caption("local", "txtAboutMyMaps", "Build your own maps, then publish them");
}

Object& BuildNewMapTile(Object& content, MapListLocalUserMaps& localMaps) {
    Button& tile =
        Ui::BlankButton(content, "btnNewMap", Bind(localMaps, &MapListLocalUserMaps::On_CreateNewMap), Theme::primary);
    tile.Owner().Add<Stack>(Direction::Down, 4, 12).along = Align::Center;
    Ui::Icon(tile.Owner(), "add_box", 84, Theme::ink);
    Ui::Label(tile.Owner(), "txtNewMap", "New map", Theme::Tinted(Theme::Resized(Theme::title, 28), Theme::ink));
    SwellOnHover(tile);
    return tile.Owner();
}

void BuildGrid(Object& page, const MenuParts& menu) {
    CanvasMapList& list = menu.list;
    list.panelMaps = Ui::List(page, "MapGrid");
    // The heading starts at barHeight + 10, so this leaves it 60 before the grid begins.
    list.SetPanelMapsTopMargin(MenuParts::barHeight + 70);
    Object& content = list.panelMaps->content->Owner();
    auto& grid = content.Add<Grid>(4, 1.5f, 18, Insets(Theme::margin, 8, Theme::margin, Theme::margin));
    // The same constant that BuildMapCard keeps free under the picture, so cell and card agree on
    // the caption's room.
    grid.extraHeight = mapCardCaption;

    list.panelContent = content;
    // Both components hold the same tile. It is created before the card template, which puts it
    // ahead of the cards in the grid.
    list.panelNewMap = menu.localMaps.panelNewMap = BuildNewMapTile(content, menu.localMaps);
    // Each of the two heeds only clicks in its own listing.
    list.panelElement =
        BuildMapCard(content, menu, list.maptype, [&list, &localMaps = menu.localMaps](Ref<Object> card) {
            list.On_ElementClicked(card);
            localMaps.On_ElementClicked(card);
        });
    // ListHeading dereferences this on every update, so it must be set before the first one,
    // though the heading itself is built earlier.
    list.status = BuildListStatus(list.panelMaps->Owner());

    auto& scaler = list.Owner().Add<AspectScaler>();
    scaler.layoutGroup = grid;
    // Takes the grid of the seasons page, so one scaler and one set of values serve both pages.
    // That page has to be built first.
    scaler.seasonGroup = menu.seasons.content->Require<Grid>();
    scaler.superwide = 6;
    scaler.widescreen = scaler.halfflatscreen = 4;
    scaler.flatscreen = 3;
}

void BuildVersionDialog(CanvasMapList& list) {
    // Closing goes through the list's VersionCanvasKapat rather than simply hiding the window, so
    // the list learns of it.
    const auto [window, card] = Ui::Dialog(Canvas::Create("CanvasVersion", Theme::Order::dialogs), "Version",
                                           "Update needed", 620, Bind(list, &CanvasMapList::VersionCanvasKapat));
    list.goVersionCanvas = window;
    list.txtVersionError = Ui::Paragraph(card, "txtVersionError", "");
    // Worked out from both store ids once, while building, and kept for the Update button's
    // handler.
    list.storePage = Util::StorePage(Links::googlePlayStoreId, Links::huaweiStoreId);
    Ui::PrimaryButton(card, "txtVersionUpdate", "Update", Bind(list, &CanvasMapList::versionMarketUpdate), "download");
}

}  // namespace

void BuildMapListPage(const MenuParts& menu) {
    // Dereferenced straight away, so the list must already know its page.
    Object& page = *menu.list.goCanvasMapList;
    BuildHeading(page, menu);
    BuildGrid(page, menu);
    BuildVersionDialog(menu.list);
}
