#pragma once

#include <array>
#include <cstdint>
#include <span>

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

    /// Texture coordinates are drawn in by a hundredth of a tile, so that no neighbouring tile bleeds in.
    static constexpr float tileInset = 0.000625f;
    /// As many blocks as fit into one mesh with all their faces showing.
    static constexpr int largestBatch = 2730;

    struct Chunk {
        glm::ivec3 index;
        std::span<const BlockData> blocks;  ///< In the map's order. Lives as long as the mesher.
    };

    /// Every block must be in the catalogue and within reach of an int, and `chunkSize` at least 1.
    MapMesher(const TypesConfig::MapItemsConfigSO& catalogue, std::span<const BlockData> blocks, int chunkSize);

    /// A copy's chunks would look into this one's blocks. A move takes the blocks along, and the chunks stay good.
    MapMesher(const MapMesher&) = delete;
    MapMesher& operator=(const MapMesher&) = delete;
    MapMesher(MapMesher&&) = default;
    MapMesher& operator=(MapMesher&&) = default;

    /// In the order in which the map first names them.
    const std::vector<Chunk>& Chunks() const { return chunks; }

    CubeType TypeOf(const BlockData& block) const { return blockConfig[block.i].cubeType; }

    /// The visible faces of those blocks that are of this kind, in world space. Absent when there are none.
    SharedMesh GenerateMapMesh(std::span<const BlockData> blockData, MapMeshType mmType);

private:
    struct BlockConfig {
        CubeType cubeType;
        int side, top;  ///< Tiles of the atlas.
    };

    /// Numbers of entries of some list, found by the hash of their key: open addressing, at most half full, so that
    /// a lookup stays within a cache line or two and a block costs a few bytes.
    class SlotTable {
    public:
        static constexpr std::uint32_t empty = UINT32_MAX;

        /// Emptied, with room for this many entries.
        void Reset(std::size_t count);
        bool IsFull(std::size_t count) const { return 2 * count > slots.size(); }

        /// The slot that holds the first number for which `matches` holds, or else the empty slot where it belongs.
        std::uint32_t& Probe(std::uint64_t hash, auto matches) {
            for (std::size_t slot = hash >> shift;; slot = (slot + 1) & (slots.size() - 1))
                if (slots[slot] == empty || matches(slots[slot])) return slots[slot];
        }
        std::uint32_t Probe(std::uint64_t hash, auto matches) const {
            return const_cast<SlotTable&>(*this).Probe(hash, matches);
        }
        /// Asks for the slot where a search for this hash starts, so that it is in the cache when the search comes.
        void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots[hash >> shift]); }

    private:
        std::vector<std::uint32_t> slots;
        int shift = 64;
    };

    void LoadBlockConfigTex(const TypesConfig::MapItemsConfigSO& catalogue);
    /// The hashes of the places beside a block, in the order in which its faces are added.
    using Neighbours = std::array<std::uint64_t, 6>;

    /// At exactly the place of this hash.
    CubeType getBlock(glm::dvec3 place, std::uint64_t hash) const;
    /// Also asks for the slots where their searches start.
    Neighbours neighboursOf(const BlockData& block) const;
    void createCube(const BlockData& block, const Neighbours& neighbours);

    std::vector<BlockConfig> blockConfig;  ///< By catalogue index.
    std::vector<BlockData> sorted;         ///< The merged blocks, chunk after chunk, each chunk's in the map's order.
    SlotTable dictBlocks;                  ///< Into `sorted`, by exact place; the last of a place's blocks counts.
    std::vector<Chunk> chunks;
    Common::CubeAtlas::CubeFaces faces{Common::CubeAtlas::atlasTiles, tileInset};
};

}  // namespace Kestro::BuildSystem
