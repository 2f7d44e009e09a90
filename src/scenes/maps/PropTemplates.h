/*
 * Builds the placeable prop templates under `shelf`, one category per palette group.
 */
#pragma once

#include "game/maps/MapItemsConfigSO.h"

std::vector<Kestro::BuildSystem::TypesConfig::MapItemCategorySO> BuildPropTemplates(Object& shelf);
