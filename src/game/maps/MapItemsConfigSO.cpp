/*
 * Finds the object that a part belongs to, and translates between a prop's id and its template in
 * both directions by searching the categories in order.
 */
#include "game/maps/MapItemsConfigSO.h"

#include "engine/core/Log.h"

namespace Kestro::BuildSystem {

Object* BuildableOf(Object& part) {
    Object* candidate = &part;
    // The nearest tagged object wins, and running out of parents ends the search early.
    for (int level = 0; candidate && level < 3; ++level, candidate = candidate->Parent())
        if (candidate->Tag() == buildableTag) return candidate;
    return nullptr;
}

namespace TypesConfig {

Object* MapItemsConfigSO::GetPropById(const std::string& propId) const {
    for (const MapItemCategorySO& category : PropCategories)
        for (const MapItem& item : category.items)
            if (item.id == propId) return item.prefab.Get();
    Log::Warning("prop not found: {}", propId);
    return nullptr;
}

std::string MapItemsConfigSO::GetId(const Object& prefab) const {
    // Compares addresses, so only the template itself is found, and not a copy of it.
    for (const MapItemCategorySO& category : PropCategories)
        for (const MapItem& item : category.items)
            if (item.prefab.Get() == &prefab) return item.id;
    Log::Warning("id not found: {}", prefab.name);
    return {};
}

}  // namespace TypesConfig
}  // namespace Kestro::BuildSystem
