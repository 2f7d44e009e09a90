#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/StateAsset.h"

namespace Kestro::BuildSystem::TypesConfig {

struct MapItemColor {
    int id;  ///< As stored in maps.
    Color color;
};

/// The colour that slots of one name start with.
struct MapItemDefaultColor {
    std::string colorName;
    int colorId;
    int runtimeColorId = -1;  ///< The player's choice in this visit to the editor, if any.

    int ColorId() const { return runtimeColorId >= 0 ? runtimeColorId : colorId; }
};

/// The palette that props are painted from.
class MapItemColorsSO : public StateAsset {
public:
    static constexpr Asset<MapItemColorsSO> i{};

    /// Stands in for a colour that a map names and the palette lacks.
    static constexpr Color fallback = Color::Hex(0xB8BECC);

    std::vector<MapItemColor> colors;
    std::vector<MapItemDefaultColor> defaultColors;

    std::vector<Color> GetColors(const std::vector<int>& colorIds) const;
    /// Skips a name that has no default.
    std::vector<int> GetColorIds(const std::vector<std::string>& colorNames) const;

    void ChangeDefaultColor(const std::string& colorName, int newColorId);
    void ResetDefaultColors();
};

}  // namespace Kestro::BuildSystem::TypesConfig
