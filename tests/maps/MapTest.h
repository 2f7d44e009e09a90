/*
 * Base for map tests: Load builds a scene from a record and Save returns the text written for it.
 */
#pragma once

#include "engine/render/Camera.h"
#include "scenes/maps/MapWorld.h"
#include "support/Course.h"
#include "support/EngineTest.h"

/// A scene with a camera, a map, and nothing else.
class MapTest : public EngineTest {
protected:
    void Install() override { ShipMaps(); }

    void Load(std::optional<MapData> map, MapUse use) {
        // Set before the scene is staged, because BuildMapWorld is not handed the map.
        active->activeMapData = std::move(map);
        Stage([use] {
            Object::Create("Camera").Add<Camera>();
            BuildMapWorld(use);
        });
    }

    Kestro::BuildSystem::MapLoadSave& Loader() { return The<Kestro::BuildSystem::MapLoadSave>(); }

    std::string Save() {
        Loader().SaveActiveMap();
        // The path is read after saving, since saving may be what chooses it.
        return Files::Read(active->activeMapFilePath);
    }

    Asset<Kestro::SO::ActiveMapSO> active;
    Asset<Kestro::BuildSystem::TypesConfig::MapItemsConfigSO> catalogue;
};
