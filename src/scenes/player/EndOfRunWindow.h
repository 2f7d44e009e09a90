#pragma once

#include "game/player/FlagsSelectCanvas.h"
#include "game/player/GameUIHelpers.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/SettingsCanvas.h"

struct EndOfRunWindow {
    Kestro::Game::ScoreBoardCanvas& board;
    Object& actions;      ///< The column of ways to go on, above the menu button.
    Object& roomButtons;  ///< A row under the score list. Both are hidden on a map that has no room.
};

/// It starts hidden.
EndOfRunWindow BuildEndOfRunWindow(FlagsSelectCanvas& flags, GameUIHelpers& helpers);
