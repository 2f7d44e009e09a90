#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Gives PlayerRanksSO its badges and their celebration colours.
void ShipLevelBadges();

struct BadgeParts {
    Image& image;
    Text& number;
};

/// A square badge for a screen, to be filled by `PlayerRanksSO::Badge(level).ShowOn(image, number)`.
/// The number is named name + "Number".
BadgeParts BuildLevelBadge(Object& parent, const std::string& name, float size);
