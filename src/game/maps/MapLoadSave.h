#pragma once

#include <memory>
#include <span>

#include "engine/core/Event.h"
#include "game/maps/ActiveMapSO.h"
#include "game/maps/MapItemsConfigSO.h"
#include "game/maps/MapLoadSaveSO.h"

struct Material;

namespace Kestro::BuildSystem {

class MapMesher;

/// Builds the active map into the scene when it starts: merged into a few meshes for play, or block by block for the
/// editor, whose scene it can also write back to the map's file.
class MapLoadSave : public Component {
public:
    Asset<SO::MapLoadSaveSO> so;
    Asset<SO::ActiveMapSO> activeMap;
    Asset<TypesConfig::MapItemsConfigSO> mapItems;

    bool mapEditorMode = false;
    Ref<Object> spawnCube;   ///< The start box's template.
    Ref<Object> goMap;       ///< Holds the merged meshes.
    Ref<Object> goMapExtra;  ///< Holds the blocks that do something: finish, checkpoints and portals.
    std::shared_ptr<const Material> cubeMaterial, cubeMaterialTransparent;

    /// Once the start box stands. To hear it, a component must be created, and so start, before this one.
    Event<> OnMapLoaded;
    /// After loading, only its `miny` is set; after saving, it is what was written.
    MapData data;

    void Start() override;

    /// Throws std::system_error when the file cannot be written; the old one is then still whole.
    void SaveActiveMap();

private:
    void LoadActiveMap();
    void LoadActiveMapEditor();
    void BuildSceneDebug();

    /// Clears the scene for the active map. False when there is none.
    bool BeginLoading();
    void FinishLoading();
    void Clear();

    /// The active map's blocks, less those that cannot be built.
    std::vector<TypesJson::BlockData> AdmitBlocks();
    void InstantiateProp(const TypesJson::PropData& record);
    void AddBatch(MapMesher& mesher, std::span<const TypesJson::BlockData> batch, const std::string& name);

    void FixBrackets();
    void WriteBlocks();
    void WriteProps();
    void WriteSpawnAndCamera();

    /// What the map holds and this build cannot place. A save writes it back as it was.
    MapData leftOut;
};

}  // namespace Kestro::BuildSystem
