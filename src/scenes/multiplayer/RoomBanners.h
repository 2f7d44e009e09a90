#pragma once

#include "game/multiplayer/MpCanvas.h"

/// The reigning king goes into the HUD's `corner`. A new king and the server's notices show in front of the windows.
Kestro::Game::MpCanvas& BuildRoomBanners(Object& corner);
