#pragma once

/// Starts the music, which then plays on through every scene. Later calls do nothing.
void BuildMusic();
