#pragma once

#include "engine/core/Object.h"
#include "game/player/InputManager.h"

/// The on-screen movement buttons. They show once a finger has touched the screen.
struct TouchButtons {
    Object& steering;  ///< Bottom left: the four directions and run.
    Object& jumping;   ///< Bottom right.
    Object& flying;    ///< Up and down, in the jump button's place. It starts hidden.
};

/// `keyHints`, if given, is hidden when the buttons appear.
TouchButtons BuildTouchButtons(Object& canvas, Kestro::Common::InputSystem::InputManager& input,
                               Object* keyHints = nullptr);
