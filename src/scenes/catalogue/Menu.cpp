#include "scenes/catalogue/Menu.h"

#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/MouseLockDisabler.h"
#include "game/catalogue/Recents.h"
#include "scenes/catalogue/AdminScreens.h"
#include "scenes/catalogue/LoadingScreen.h"
#include "scenes/catalogue/MenuParts.h"

namespace {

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

    const MenuParts menu{scene,
                         lists.Add<CanvasMapList>(),
                         lists.Add<MapSlider>(),
                         lists.Add<MapListLocalUserMaps>(),
                         lists.Add<CanvasSeasonList>(),
                         Canvas::Create("CanvasMainMenu").Add<CanvasMainMenu>(),
                         Canvas::Create("CanvasTopButtons", Theme::Order::hud + 1).Add<CanvasTopButtons>()};
    menu.list.recents = recents;
    menu.strip.api = api;
    return menu;
}

void ConnectPages(const MenuParts& menu) {
    menu.scene.canvasMainMenu = menu.mainPage;
    menu.scene.canvasTopButtons = menu.topBar;
    menu.scene.canvasSeasonsList = menu.seasons;
    menu.scene.canvasMapList = menu.mainPage.canvasMapList = menu.topBar.canvasMapList = menu.seasons.cmm = menu.list;

    menu.list.goCanvasMapList = HiddenPage("CanvasMapList");
    menu.seasons.canvasSeasonList = menu.mainPage.canvasSeasonList = menu.topBar.canvasSeasonList =
        HiddenPage("CanvasSeasonList");
    menu.list.goCanvasMainMenu = menu.seasons.canvasMainMenu = menu.topBar.canvasMainMenu = menu.mainPage.Owner();
    menu.mainPage.canvasTopButtons = menu.topBar.Owner();

    // Until the seasons are known, "Play" still leads to maps.
    menu.mainPage.seasonUrl = menu.topBar.seasonUrl = "featured";
}

void AddSettings(const MenuParts& menu) {
    menu.list.canvasSettings = menu.topBar.canvasSettings = HiddenPage("CanvasSettings");
    menu.list.canvasFlag = menu.topBar.canvasFlag = HiddenPage("CanvasFlag");
}

}  // namespace

Ui::Action MenuParts::GoHome() const {
    return [*this] {
        list.ResetSearchArea();
        // The strip's cards work only while an online list is the current one.
        list.On_LoadMapsButton("featured");
        topBar.SetActive(true);
        topBar.On_BackToMenu_Click();
    };
}

void BuildMenuScene() {
    const MenuParts menu = CreateControllers();
    ConnectPages(menu);
    BuildMenuWorld();
    BuildTopBar(menu);
    [[maybe_unused]] const MainPageSlots slots = BuildMainPage(menu);
    BuildSeasonScreens(menu);
    BuildMapListPage(menu);
    BuildLocalMapScreens(menu);
    AddSettings(menu);
    menu.list.adminUI = BuildAdminMapPanel();
    BuildAdminSettings(menu.localMaps);
    menu.list.CanvasLoading = BuildLoadingScreen();
}
