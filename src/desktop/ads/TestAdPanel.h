#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

/// Covers the screen until the player closes it. It counts as watched once it has been up for `seconds`.
void ShowTestAd(const std::string& description, float seconds, std::function<void(bool watched)> closed);

/// A small ad at an edge of the screen, hidden at first. It goes with the scene.
Object& MakeTestStrip(const std::string& description, Vec2 anchor, Vec2 size);
