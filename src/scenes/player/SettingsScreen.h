#pragma once

#include "game/player/FlagsSelectCanvas.h"
#include "game/player/SettingsCanvas.h"

/// The settings of the menu and the game, with their flag picker. Both start hidden; `SetActive` on either component
/// shows it. The close button and Escape hide the settings and raise `SettingsClosed`.
struct SettingsScreen {
    SettingsCanvas& settings;
    FlagsSelectCanvas& flags;
    Object& more;  ///< A grid for the scene's own buttons, two to a row. There is room for three rows.
    Object& card;  ///< Add here what needs the whole width.
};

SettingsScreen BuildSettingsScreen();
