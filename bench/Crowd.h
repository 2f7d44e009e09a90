#pragma once

#include "engine/core/Math.h"

/// Fills the game scene with other players and ghosts, made from its own templates, who run rings around `center`.
/// No server is involved: the players are handed their poses ten times a second, as the room client would.
void AddCrowd(Vec3 center, int remotePlayers, int ghosts);
