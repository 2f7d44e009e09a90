#pragma once

#include "game/ghosts/GhostRecorder.h"
#include "game/multiplayer/DeathControlPanel.h"

/// The recording of this player's attempts, and the replay of others'.
GhostRecorder& BuildGhosts(Object& player, Kestro::Game::DeathControlPanel& deathFeed);
