#pragma once

#include "game/player/PlayerRank.h"

/// A panel with the player's badge, nick and level bar, at the top left of `parent`. The component is on the panel.
Kestro::Common::PlayerRank& BuildRankDisplay(Object& parent);

/// The game scene's celebration of a new level, under that panel.
void BuildLevelUp(Object& parent, Kestro::Common::PlayerRank& rank);
