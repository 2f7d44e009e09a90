#pragma once

#include "game/catalogue/AdminUI.h"

class MapListLocalUserMaps;
struct SettingsScreen;

/// The administrator's panel for one map, hidden. The menu and the game scene each have one.
AdminUI& BuildAdminMapPanel();

/// The administrator's settings. Gives their window, hidden.
Object& BuildAdminSettings(MapListLocalUserMaps& localMaps);

/// A button in the settings that only an administrator sees.
void BuildAdminButton(const SettingsScreen& screen, std::function<void()> onClick);

/// The game scene's panel, for the catalogue map in play.
void BuildRunModeration(const SettingsScreen& screen);
