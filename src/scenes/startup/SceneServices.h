#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "game/startup/AudioSystem.h"
#include "game/startup/TranslateSystem.h"

/// Every scene that shows texts begins with this.
TranslateSystem& BuildTranslateSystem();

/// With the sounds "win", "death", "portal" and "checkpoint".
AudioSystem& BuildAudioSystem();

/// A square button with the language's flag, and the list that it opens. Place the button.
Button& BuildLanguageButton(Object& parent, TranslateSystem& translator);

/// In dark ink, at the bottom of `parent`.
Text& BuildVersionLine(Object& parent);

/// The reachability check and its notice. A failure returns to the menu, so keep it out of scenes with unsaved work.
void BuildInternetCheck();
