#pragma once

#include "engine/core/Object.h"

/// The connection screen, which opens by itself when a step fails or takes too long.
void BuildConnectionCheck();

/// The same screen for a scene that reports trouble in its own way. It stays hidden until that shows it.
Object& BuildConnectionDetails();
