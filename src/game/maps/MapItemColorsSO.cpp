/*
 * Looks up palette colours by id and starting colours by slot name, with linear searches in which
 * the first match wins. A choice made in the editor is laid over a default without changing it, so
 * resetting only has to drop the choice.
 */
#include "game/maps/MapItemColorsSO.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kestro::BuildSystem::TypesConfig {

// Gives one colour for each id, in the same order, so that places in the result match the slots.
std::vector<Color> MapItemColorsSO::GetColors(const std::vector<int>& colorIds) const {
    std::vector<Color> found;
    for (int id : colorIds) {
        const auto entry = std::ranges::find(colors, id, &MapItemColor::id);
        found.push_back(entry != colors.end() ? entry->color : fallback);
    }
    return found;
}

std::vector<int> MapItemColorsSO::GetColorIds(const std::vector<std::string>& colorNames) const {
    std::vector<int> ids;
    for (const std::string& name : colorNames) {
        const auto entry = std::ranges::find(defaultColors, name, &MapItemDefaultColor::colorName);
        if (entry != defaultColors.end()) ids.push_back(entry->ColorId());
    }
    return ids;
}

void MapItemColorsSO::ChangeDefaultColor(const std::string& colorName, int newColorId) {
    Log::Info("{} changed to {}", colorName, newColorId);
    const auto entry = std::ranges::find(defaultColors, colorName, &MapItemDefaultColor::colorName);
    // The default itself stays. A negative id would count as no choice, since ColorId then falls
    // back to it.
    if (entry != defaultColors.end()) entry->runtimeColorId = newColorId;
}

void MapItemColorsSO::ResetDefaultColors() {
    for (MapItemDefaultColor& entry : defaultColors) entry.runtimeColorId = -1;
}

}  // namespace Kestro::BuildSystem::TypesConfig
