/*
 * Fills the bar across the top of the menu: a home button, a row of tabs, the search box and the
 * settings button. A click on a tab empties the search and then calls the controller that loads
 * its list. Tabs are not told when the list changes; each asks in every frame whether its own list
 * is the current one and colours itself to match. This way a list opened from elsewhere lights the
 * right tab too.
 */
#include "game/catalogue/ListType.h"
#include "scenes/catalogue/MenuParts.h"

namespace {

/// Lights a tab up while its list is the one on the screen.
class Tab : public Component {
public:
    Ref<CanvasMapList> list;
    // Must be set before the tab's first update, because calling an empty std::function throws.
    std::function<bool()> isCurrent;
    Ref<Image> face, icon;
    Ref<Text> label;

    void LateUpdate() override {
        // The page's state is checked first, so no tab is lit while the map list is hidden, even
        // though the list still remembers its last type.
        const bool lit = list->goCanvasMapList->IsActive() && !list->untitled && isCurrent();
        face->color = lit ? Theme::accent : Color::Clear();
        icon->color = lit ? Theme::ink : Theme::accent;
        label->style.color = lit ? Theme::ink : Theme::white;
    }
};

// Returns the tab unfinished: the caller still has to set isCurrent.
Tab& AddTab(Object& bar, CanvasMapList& list, const std::string& name, std::string text, const std::string& icon,
            Ui::Action open) {
    // Emptying the search box leads home, so it comes first.
    Button& button = Ui::BlankButton(
        bar, "btnTab" + name, Ui::Both(Bind(list, &CanvasMapList::ResetSearchArea), std::move(open)), Color::Clear());
    // A base width of zero with Grow lets the tabs share whatever width the other items in the bar
    // leave.
    button.Area().Sized(0, 62).Grow();
    auto& tab = button.Owner().Add<Tab>();
    tab.list = list;
    tab.face = button.Owner().Require<Image>();
    tab.icon = Ui::Icon(button.Owner(), icon, 28);
    tab.icon->Area().Place(Anchor::Top, {0, 6}, {28, 28});
    tab.label = Ui::Label(button.Owner(), "txtTab" + name, std::move(text), Theme::Resized(Theme::button, 16));
    tab.label->Area().Band(Anchor::Bottom, 22, {4, 5});
    return tab;
}

void BuildTabs(Object& bar, const MenuParts& menu) {
    CanvasTopButtons& top = menu.topBar;
    CanvasMapList& list = menu.list;
    // Compares the type only for online lists. While local maps are listed, maptype may still hold
    // the last online type, and that tab would otherwise stay lit beside "My maps".
    const auto shows = [&list](const std::string& type) {
        return *CanvasMapList::listingType == MapListingType::Api && list.maptype == type;
    };
    // The stored test takes copies of `shows` and `type`, because it runs long after this function
    // has returned. The type is kept as a bare pointer, so its text must live as long as the tab.
    const auto online = [&](const char* name, const char* icon, const char* type, void (CanvasTopButtons::*open)()) {
        AddTab(bar, list, name, name, icon, Bind(top, open)).isCurrent = [shows, type] { return shows(type); };
    };

    Tab& season = AddTab(bar, list, "FeaturedSeason", "Season", "emoji_events",
                         Bind(top, &CanvasTopButtons::On_FeaturedSeason_Click));
    // The season's address is read anew each time, as it changes once the seasons are known. Until
    // then it equals ListType::featured, and without the IsSeason test this tab and "Featured"
    // would light up together.
    season.isCurrent = [shows, &top] { return ListType::IsSeason(top.seasonUrl) && shows(top.seasonUrl); };
    season.face->Area().Grow(1.25f);
    top.txtSeason = season.label;
    online("Featured", "star", ListType::featured, &CanvasTopButtons::On_FeaturedMaps_Click);
    online("Popular", "local_fire_department", ListType::popular, &CanvasTopButtons::On_PopularMaps_Click);
    online("New", "auto_awesome", ListType::newest, &CanvasTopButtons::On_NewMaps_Click);
    online("Explore", "explore", ListType::explore, &CanvasTopButtons::On_ExploreMaps_Click);
    online("Recent", "history", ListType::recents, &CanvasTopButtons::On_RecentsMaps_Clicked);
    AddTab(bar, list, "MyMaps", "My maps", "construction", Bind(menu.localMaps, &MapListLocalUserMaps::On_ListUserMaps))
        .isCurrent = [] { return *CanvasMapList::listingType == MapListingType::Local; };
    // Found by the name that AddTab composes, "btnTab" plus "New"; renaming that tab breaks this
    // lookup.
    menu.scene.newButton = bar.Child("btnTabNew").Require<Button>();
}

void BuildSearchBox(Object& bar, CanvasMapList& list) {
    Object& box = Widget::Create(bar, "Search").Sized(220, 52).Owner();
    InputField& field = Ui::Field(box, "inpMapSearch", "Search maps");
    field.Area().Fill({6, 0, 0, 0});
    field.characterLimit = 40;
    field.onValueChanged.Add(list, &CanvasMapList::On_SearchArea_ValueChanged);
    list.inputSearchArea = field;
}

}  // namespace

Object& BuildTopBar(const MenuParts& menu) {
    Image& band = Ui::Panel(menu.topBar.Owner(), "TopBar", Theme::ink.WithAlpha(0.9f), 0);
    band.shadow = 8;
    // The band is 78 high, 6 less than the 84 that pages leave free, so a gap remains below it.
    band.Area().Band(Anchor::Top, MenuParts::barHeight - 6);
    Object& bar = band.Owner();
    bar.Add<Stack>(Direction::Right, 6, Insets(16, 0));

    Ui::IconButton(bar, "btnHome", "home", menu.GoHome());
    BuildTabs(bar, menu);
    BuildSearchBox(bar, menu.list);
    Ui::IconButton(bar, "btnMenuSettings", "settings", Bind(menu.topBar, &CanvasTopButtons::On_Settings_Click));
    return bar;
}
