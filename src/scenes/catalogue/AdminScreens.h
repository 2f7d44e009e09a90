#pragma once

#include "game/catalogue/AdminUI.h"

class MapListLocalUserMaps;

/// The administrator's panel for one map, hidden. The menu and the game scene each have one.
AdminUI& BuildAdminMapPanel();

/// The administrator's settings. Gives their window, hidden.
Object& BuildAdminSettings(MapListLocalUserMaps& localMaps);
