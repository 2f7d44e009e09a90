#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/input/Key.h"

// What the HUD of a run and that of the editor have in common.

/// A pill with an icon and a line of text, for a column. It starts hidden.
Object& BuildBanner(Object& banners, std::string name, const std::string& icon, std::string textName, std::string text,
                    Color color);
Object& BuildCheckpointBanner(Object& banners);

/// An empty strip at the bottom centre.
Object& BuildHintStrip(Object& parent);
void AddKeyHint(Object& strip, std::initializer_list<Key> keys, std::string textName, std::string text);
/// A strip with the keys that move a runner.
Object& BuildKeyHints(Object& parent);
