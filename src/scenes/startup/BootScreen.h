#pragma once

#include <string>

#include "engine/core/Object.h"

// The look that the three boot scenes share, so that the player sees one screen.

/// A canvas with the sky, the logo, the version line and the language button.
Object& BuildBootScreen();

/// A card under the logo. It starts hidden.
Object& BuildBootCard(Object& canvas, std::string name);

/// A spinner and a line that says what the game is waiting for.
Object& BuildBootWait(Object& canvas, std::string name, std::string textName, std::string text);
