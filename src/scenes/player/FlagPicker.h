#pragma once

#include "game/player/FlagsSelectCanvas.h"

/// The window with every flag, over the settings. It starts hidden.
FlagsSelectCanvas& BuildFlagPicker();

/// Shows the player's flag and opens the picker. Gives the flag's picture, which the picker keeps current.
Image& BuildFlagButton(Object& parent, std::string name, FlagsSelectCanvas& picker, std::function<void()> onClick);
