#pragma once

#include "game/maps/MapLoadSave.h"

enum class MapUse { Play, Edit };

/// Adds the component that builds the active map. Call it after creating whatever listens to `OnMapLoaded`.
Kestro::BuildSystem::MapLoadSave& BuildMapWorld(MapUse use);
