#pragma once

#include "game/startup/AudioSystem.h"

/// The named effects of a run: "win", "death", "portal" and "checkpoint".
AudioSystem& BuildRunSounds();

/// Starts the music, which then plays on through every scene. Later calls do nothing.
void BuildMusic();
