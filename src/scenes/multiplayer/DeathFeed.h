#pragma once

#include "game/multiplayer/DeathControlPanel.h"

/// At the canvas's right edge.
Kestro::Game::DeathControlPanel& BuildDeathFeed(Object& canvas);
