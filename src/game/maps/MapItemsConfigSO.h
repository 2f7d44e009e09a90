#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StateAsset.h"
#include "engine/render/Texture.h"

namespace Kestro::BuildSystem {

enum class MapItemType { Undef, Block, Prop };

/// The tag of everything in a map that is an object of its own.
inline const std::string buildableTag = "Buildable";

/// The map object that `part` belongs to: itself, its parent or its parent's parent. Null when there is none.
Object* BuildableOf(Object& part);

namespace TypesConfig {

struct MapItem {
    Sprite sprite;       ///< Its picture in the editor's palette.
    Ref<Object> prefab;  ///< The template that is copied into the world.
    std::string id;      ///< A block's place in the list, or a prop's template name.
};

struct MapItemCategorySO {
    std::vector<MapItem> items;
};

/// Everything that a map can hold.
class MapItemsConfigSO : public StateAsset {
public:
    static constexpr int finishIndex = 1;

    std::vector<MapItem> Blocks;  ///< Stored maps refer to a block by its place here: never reorder.
    std::vector<MapItemCategorySO> PropCategories;

    /// Null, with a warning, when there is no such prop.
    Object* GetPropById(const std::string& propId) const;
    /// Empty, with a warning, when this is no prop's template.
    std::string GetId(const Object& prefab) const;
};

}  // namespace TypesConfig
}  // namespace Kestro::BuildSystem
