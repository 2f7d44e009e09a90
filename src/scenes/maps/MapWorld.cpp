/*
 * Creates the object that loads and saves the map, with the start box, the two parents for its
 * contents and the block materials; the editor differs from play only by one flag.
 */
#include "scenes/maps/MapWorld.h"

#include "scenes/maps/BlockTemplates.h"

using Kestro::BuildSystem::MapLoadSave;

MapLoadSave& BuildMapWorld(MapUse use) {
    Object& root = Object::Create("MapLoadSave");
    auto& loader = root.Add<MapLoadSave>();
    loader.mapEditorMode = use == MapUse::Edit;
    loader.spawnCube = BuildStartBoxTemplate(root);
    loader.goMap = root.AddChild("Map");
    loader.goMapExtra = root.AddChild("MapExtra");
    loader.cubeMaterial = BlockMaterial();
    loader.cubeMaterialTransparent = SeeThroughBlockMaterial();
    return loader;
}
