/*
 * Builds the whole menu scene in code. The controllers are created first, then pointed at one
 * another and at pages that start hidden, and after that each screen builder fills in its part
 * through the references in MenuParts. BuildMenuScene fixes the order, because later steps use
 * what earlier ones made: the main page gives the slots for the rank display, the footer and the
 * join button, and the invitations need the loading screen. Going home is one action, GoHome,
 * shared by the settings screen, the top bar and the season page.
 */
#include "scenes/catalogue/Menu.h"

#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/MouseLockDisabler.h"
#include "game/catalogue/Recents.h"
#include "game/editor/MapApiManager.h"
#include "game/startup/ClickCounter.h"
#include "scenes/ads/Ads.h"
#include "scenes/catalogue/AdminScreens.h"
#include "scenes/catalogue/LoadingScreen.h"
#include "scenes/catalogue/MenuParts.h"
#include "scenes/multiplayer/Invitations.h"
#include "scenes/player/Music.h"
#include "scenes/player/RankDisplay.h"
#include "scenes/player/SettingsScreen.h"
#include "scenes/startup/AccountScreen.h"
#include "scenes/startup/ConnectionScreen.h"
#include "scenes/startup/SceneServices.h"

namespace {

// The canvas is switched off at once, so the page stays out of sight until a controller activates
// it.
Object& HiddenPage(std::string name) {
    Object& page = Canvas::Create(std::move(name));
    page.SetActive(false);
    return page;
}

/// The clients and the lists live beside the pages, not on them, so that hiding a page ends none of their requests.
MenuParts CreateControllers() {
    Object& root = Object::Create("MenuScene");
    root.Add<MouseLockDisabler>();
    auto& scene = root.Add<MenuScene>();

    Object& lists = Object::Create("MapLists");
    auto& api = lists.Add<MapListApiManager>();
    lists.Add<MapMatchApiManager>();
    auto& recents = lists.Add<Recents>();

    // MenuParts is an aggregate of references, so this order must match its members. Braced
    // initialisers run from left to right, which means the components are also added in the order
    // listed.
    const MenuParts menu{scene,
                         lists.Add<CanvasMapList>(),
                         lists.Add<MapSlider>(),
                         lists.Add<MapListLocalUserMaps>(),
                         lists.Add<CanvasSeasonList>(),
                         Canvas::Create("CanvasMainMenu").Add<CanvasMainMenu>(),
                         Canvas::Create("CanvasTopButtons", Theme::Order::hud + 1).Add<CanvasTopButtons>()};
    // The struct is const but holds references, so these assignments still reach the components
    // themselves.
    menu.list.recents = recents;
    menu.strip.api = api;
    return menu;
}

// Several controllers keep their own reference to the same page. Each chain below gives them one
// and the same object; changing a single field later would leave the others switching the old
// page.
void ConnectPages(const MenuParts& menu) {
    menu.scene.canvasMainMenu = menu.mainPage;
    menu.scene.canvasTopButtons = menu.topBar;
    menu.scene.canvasSeasonsList = menu.seasons;
    menu.scene.canvasMapList = menu.mainPage.canvasMapList = menu.topBar.canvasMapList = menu.seasons.cmm = menu.list;

    menu.list.goCanvasMapList = HiddenPage("CanvasMapList");
    menu.seasons.canvasSeasonList = menu.mainPage.canvasSeasonList = menu.topBar.canvasSeasonList =
        HiddenPage("CanvasSeasonList");
    // The main page is the object that carries CanvasMainMenu. Unlike the two pages above, it is
    // not switched off here.
    menu.list.goCanvasMainMenu = menu.seasons.canvasMainMenu = menu.topBar.canvasMainMenu = menu.mainPage.Owner();
    menu.mainPage.canvasTopButtons = menu.topBar.Owner();

    // Until the seasons are known, "Play" still leads to maps.
    menu.mainPage.seasonUrl = menu.topBar.seasonUrl = ListType::featured;
}

// The result is a struct of references to built widgets; the caller passes it on to the
// administrator's button and the consent dialog.
SettingsScreen AddSettings(const MenuParts& menu) {
    const SettingsScreen screen = BuildSettingsScreen();
    menu.list.canvasSettings = menu.topBar.canvasSettings = screen.settings.Owner();
    menu.list.canvasFlag = menu.topBar.canvasFlag = screen.flags.Owner();
    screen.settings.SettingsClosed.Add(menu.GoHome());
    BuildDeleteAccountButton(screen.more);
    return screen;
}

/// Ten clicks on the version line open the administrator's settings. An administrator also has a button for them.
void AddAdministration(const MenuParts& menu, Object& footer, const SettingsScreen& screen) {
    menu.list.adminUI = BuildAdminMapPanel();
    // One action serves both ways in, the button and the click counter, so they cannot drift
    // apart.
    const Ui::Action open = Ui::Show(BuildAdminSettings(menu.localMaps));
    BuildAdminButton(screen, open);

    auto& counter = footer.Add<ClickCounter>();
    counter.On_CounterTarget.Add(open);
    // The button has a clear face, so only the version text shows, while the full 260 by 36 area
    // counts clicks.
    Button& door =
        Ui::BlankButton(footer, "btnVersion", Bind(counter, &ClickCounter::On_ClickCounterClick), Color::Clear());
    door.Area().Sized(260, 36);
    Text& version = BuildVersionLine(door.Owner());
    version.style.color = Theme::muted;
    version.Area().Fill();
}

}  // namespace

// Capturing *this copies the references, not the controllers. The action therefore outlives the
// local MenuParts of BuildMenuScene, but must not outlive the components themselves.
Ui::Action MenuParts::GoHome() const {
    return [*this] {
        list.ResetSearchArea();
        // The strip's cards work only while an online list is the current one.
        list.On_LoadMapsButton(ListType::featured);
        topBar.SetActive(true);
        topBar.On_BackToMenu_Click();
    };
}

void BuildMenuScene() {
    TranslateSystem& translator = BuildTranslateSystem();
    const MenuParts menu = CreateControllers();
    ConnectPages(menu);
    BuildMenuWorld();
    // BuildTopBar hands back its row after filling it, so the language button is added behind the
    // settings button.
    BuildLanguageButton(BuildTopBar(menu), translator);
    BuildSeasonScreens(menu);
    const MainPageSlots slots = BuildMainPage(menu);
    BuildRankDisplay(slots.side).Owner().Require<Image>().color = Theme::ink.WithAlpha(0.8f);
    BuildVideoAdBox(slots.side);
    BuildMapListPage(menu);
    BuildLocalMapScreens(menu);
    menu.list.Owner().Add<Kestro::Mainmenu::MapApiManager>();
    const SettingsScreen settings = AddSettings(menu);
    AddAdministration(menu, slots.footer, settings);
    // This has to be set before the next line, which dereferences it to build the invitations on
    // the loading screen.
    menu.list.CanvasLoading = BuildLoadingScreen();
    const Ui::Action join = BuildInvitations(*menu.list.CanvasLoading).openKeypad;
    Ui::Shortcut(Ui::TextButton(slots.actions, "txtMenuJoin", "Join a friend", join, Theme::raised, "group"), Key::J);
    BuildAccountServices();
    BuildConsentDialog(&settings.more);
    BuildRatingPrompt();
    BuildOtherGamePopUp();
    BuildConnectionCheck();
    BuildMusic();
}
