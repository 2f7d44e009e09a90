#pragma once

#include "game/catalogue/LoadingCanvas.h"
#include "game/player/GameButonManager.h"
#include "game/player/GameScene.h"
#include "game/player/SeasonNextMap.h"
#include "scenes/player/EndOfRunWindow.h"
#include "scenes/player/PlayerRig.h"
#include "scenes/player/RunHud.h"
#include "scenes/player/SettingsScreen.h"

/// The core of the game scene, which rooms, ghosts and ads attach themselves to.
struct RunScene {
    Kestro::GameScene& session;
    GameButonManager& buttons;
    SeasonNextMap& season;
    PlayerRig rig;
    RunHud hud;
    EndOfRunWindow window;
    SettingsScreen settings;
    LoadingCanvas& loading;
};

void BuildGameScene();
