#pragma once

#include <memory>

#include "engine/platform/Graphics.h"

/// Draws with the OpenGL ES 3.0 context that is current; that context must outlive it.
std::unique_ptr<Graphics> MakeGlGraphics();

/// Draws with a context of its own and no window, so only Capture has an effect. The context is made on first use.
std::unique_ptr<Graphics> MakeOffscreenGraphics();
