#pragma once

#include "game/multiplayer/DeathControlPanel.h"

struct RunScene;

/// The game scene's company: the room and chat clients, the other players, and the feeds that tell of them.
Kestro::Game::DeathControlPanel& BuildRoom(const RunScene& run);
