#pragma once

#include "game/catalogue/CanvasMainMenu.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/CanvasSeasonList.h"
#include "game/catalogue/CanvasTopButtons.h"
#include "game/catalogue/MapListLocalUserMaps.h"
#include "game/catalogue/MapSlider.h"
#include "game/catalogue/MenuScene.h"
#include "scenes/theme/Builders.h"

/// The menu's controllers, which its screens fill in and bind to.
struct MenuParts {
    static constexpr float barHeight = 84;  ///< Pages leave this much to the top bar.

    MenuScene& scene;
    CanvasMapList& list;
    MapSlider& strip;
    MapListLocalUserMaps& localMaps;
    CanvasSeasonList& seasons;
    CanvasMainMenu& mainPage;
    CanvasTopButtons& topBar;

    /// Back to the first page, from anywhere.
    Ui::Action GoHome() const;
};

/// The places on the first page that other features put their own widgets in.
struct MainPageSlots {
    Object& actions;  ///< A column of buttons under "Play".
    Object& side;     ///< A column down the right edge.
    Object& footer;   ///< A row.
};

// One file each.
void BuildMenuWorld();
MainPageSlots BuildMainPage(const MenuParts& menu);
/// Gives the row at its right end.
Object& BuildTopBar(const MenuParts& menu);
void BuildMapListPage(const MenuParts& menu);
void BuildSeasonScreens(const MenuParts& menu);
void BuildLocalMapScreens(const MenuParts& menu);
