#pragma once

#include "engine/render/Material.h"
#include "game/maps/MapItemsConfigSO.h"

/// The atlas, for solid blocks and for those that can be seen through.
SharedMaterial BlockMaterial();
SharedMaterial SeeThroughBlockMaterial();

/// In the order of Blocks::Index.
std::vector<Kestro::BuildSystem::TypesConfig::MapItem> BuildBlockTemplates(Object& shelf);

Object& BuildStartBoxTemplate(Object& parent);
