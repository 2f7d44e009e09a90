#pragma once

#include "game/player/GameUIHelpers.h"
#include "game/player/InputManager.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/SettingsCanvas.h"
#include "game/player/TimeManager.h"

/// What floats over the view during a run.
struct RunHud {
    Object& canvas;
    Object& buttons;  ///< The row at the top right. Put a new button first, with `SetSiblingIndex(0)`.
    Object& corner;   ///< The right-aligned column that holds that row; what is added goes under it.
    Object& banners;  ///< The centred column under the clock.
    Object& checkpointBanner;
    Kestro::Game::TimeManager& clock;
};

RunHud BuildRunHud(Kestro::Game::ScoreBoardCanvas& window, GameUIHelpers& helpers,
                   Kestro::Common::InputSystem::InputManager& input);
