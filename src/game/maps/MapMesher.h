#pragma once

#include <span>
#include <unordered_map>

#include "game/maps/CubeShape.h"
#include "game/maps/MapData.h"
#include "game/maps/MapItemsConfigSO.h"

namespace Kestro::BuildSystem {

enum class MapMeshType {
    Opaque,
    Transparent,
    Zemin,  ///< "Ground": the kind that kills.
};

/// Sorts a map's blocks into chunks and merges them into meshes, without the faces that nobody can see.
class MapMesher {
public:
    using BlockData = TypesJson::BlockData;
    using CubeType = Common::CubeAtlas::CubeType;

    /// As many blocks as fit into one mesh with all their faces showing.
    static constexpr int largestBatch = 2730;

    struct Chunk {
        glm::ivec3 index;
        std::vector<BlockData> blocks;  ///< In the map's order.
    };

    /// Every block must be in the catalogue and within reach of an int, and `chunkSize` at least 1.
    MapMesher(const TypesConfig::MapItemsConfigSO& catalogue, std::span<const BlockData> blocks, int chunkSize);

    /// In the order in which the map first names them.
    const std::vector<Chunk>& Chunks() const { return chunks; }

    CubeType TypeOf(const BlockData& block) const { return blockConfig[block.i].cubeType; }

    /// The visible faces of those blocks that are of this kind, in world space. Absent when there are none.
    SharedMesh GenerateMapMesh(std::span<const BlockData> blockData, MapMeshType mmType);

private:
    struct BlockConfig {
        CubeType cubeType;
        Common::CubeAtlas::TileCorners side, top;
    };

    struct PlaceHash {
        std::size_t operator()(const glm::dvec3& place) const noexcept;
    };

    void LoadBlockConfigTex(const TypesConfig::MapItemsConfigSO& catalogue);
    /// At exactly this place.
    CubeType getBlock(glm::dvec3 place) const;
    void createCube(const BlockData& block);

    std::vector<BlockConfig> blockConfig;  ///< By catalogue index.
    std::unordered_map<glm::dvec3, CubeType, PlaceHash> dictBlocks;
    std::vector<Chunk> chunks;
    Common::CubeAtlas::CubeFaces faces;
};

}  // namespace Kestro::BuildSystem
