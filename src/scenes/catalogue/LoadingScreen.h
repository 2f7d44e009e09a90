#pragma once

#include "game/catalogue/LoadingCanvas.h"

/// The cover shown on the way into a map, and the window that says why it could not be opened. Both start hidden.
LoadingCanvas& BuildLoadingScreen();
