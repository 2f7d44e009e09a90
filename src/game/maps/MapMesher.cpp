/*
 * Turns a list of blocks into merged meshes of their visible faces. Construction first loads the
 * kind and tiles of each catalogue entry, since all later steps ask for a block's kind; it then
 * groups the mergeable blocks by chunk and indexes them by place. Meshing only reads that index,
 * so a face at the edge of a batch or chunk is still judged by the neighbour beyond it. The faces
 * gather in one member, so mesh calls on the same mesher must not overlap.
 */
#include "game/maps/MapMesher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "engine/core/KeyedHash.h"
#include "game/maps/CreateQuads.h"

namespace Kestro::BuildSystem {

using namespace Common::CubeAtlas;

namespace {

constexpr int missingTile = 10;

// A kind in none of these lists gets no mesh and joins no chunk.
constexpr CubeType opaqueCubes[]{CubeType::Normal, CubeType::GameEnd, CubeType::CheckPoint};
constexpr CubeType transparentCubes[]{CubeType::Leaf, CubeType::Glass};
constexpr CubeType zeminCubes[]{CubeType::Lava};

/// The mesh kind of each block kind, from the lists above; absent for the blocks that are never merged.
constexpr auto meshTypes = [] {
    std::array<std::optional<MapMeshType>, static_cast<int>(CubeType::Undef) + 1> kinds{};
    for (CubeType type : opaqueCubes) kinds[static_cast<int>(type)] = MapMeshType::Opaque;
    for (CubeType type : transparentCubes) kinds[static_cast<int>(type)] = MapMeshType::Transparent;
    for (CubeType type : zeminCubes) kinds[static_cast<int>(type)] = MapMeshType::Zemin;
    return kinds;
}();

std::optional<MapMeshType> MeshTypeOf(CubeType type) { return meshTypes[static_cast<int>(type)]; }

glm::dvec3 PlaceOf(const TypesJson::BlockData& block) { return {block.x, block.y, block.z}; }

std::uint64_t HashOf(glm::dvec3 place) {
    // Adding zero turns -0.0 into the 0.0 that it equals.
    const auto bits = [](double coordinate) { return std::bit_cast<std::uint64_t>(coordinate + 0.0); };
    return KeyedHash::Of(bits(place.x), bits(place.y), bits(place.z));
}

std::uint64_t HashOf(glm::ivec3 index) {
    const auto bits = [](int coordinate) { return static_cast<std::uint32_t>(coordinate); };
    return KeyedHash::Of(bits(index.x), bits(index.y), bits(index.z));
}

constexpr std::uint32_t noChunk = UINT32_MAX;

/// In the order in which a block's faces are added.
constexpr std::array sides{Cubeside::TOP,  Cubeside::BOTTOM, Cubeside::FRONT,
                           Cubeside::BACK, Cubeside::LEFT,   Cubeside::RIGHT};

}  // namespace

void MapMesher::SlotTable::Reset(std::size_t count) {
    // A power of two lets the search wrap round with a mask, and the minimum of 16 keeps the shift
    // below 64. Nine entries ask for 18 slots and get 32; the shift is then 59, so the hash's top
    // five bits pick the starting slot.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * count, 16));
    slots.assign(size, empty);
    shift = 64 - std::countr_zero(size);
}

MapMesher::MapMesher(const TypesConfig::MapItemsConfigSO& catalogue, std::span<const BlockData> blocks, int chunkSize) {
    LoadBlockConfigTex(catalogue);

    // Chunks are numbered as the map first names them; then the blocks are sorted by chunk, keeping the map's order.
    std::vector<glm::ivec3> indices;
    std::vector<std::size_t> ends;
    std::vector<std::uint32_t> chunkOf(blocks.size(), noChunk);
    SlotTable dictChunks;  // Chunk numbers, by chunk index.
    dictChunks.Reset(0);
    const auto number = [&](glm::ivec3 index) -> std::uint32_t& {
        return dictChunks.Probe(HashOf(index), [&](std::uint32_t chunk) { return indices[chunk] == index; });
    };
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        if (!MeshTypeOf(TypeOf(blocks[k]))) continue;
        // Conversion and division both drop the fraction towards zero: with a chunk size of 3, x =
        // 4 falls in chunk 1, and everything from -2 to 2 in chunk 0.
        const glm::ivec3 index = glm::ivec3(PlaceOf(blocks[k])) / chunkSize;
        std::uint32_t& slot = number(index);
        if (slot == SlotTable::empty) {
            slot = static_cast<std::uint32_t>(indices.size());
            indices.push_back(index);
            ends.push_back(0);
        }
        // `slot` refers into the table, so it is read before the growth below, which replaces the
        // slots and enters each number again.
        chunkOf[k] = slot;
        ++ends[slot];
        if (dictChunks.IsFull(indices.size())) {
            dictChunks.Reset(2 * indices.size());
            for (std::uint32_t each = 0; each < indices.size(); ++each) number(indices[each]) = each;
        }
    }

    std::size_t total = 0;
    // Counts become running ends, and the backward fill then lowers each to its chunk's start.
    // Counts 2, 3, 1 give ends 2, 5, 6 and finally starts 0, 2, 5.
    for (std::size_t& end : ends) end = total += end;
    sorted.resize(total);
    for (std::size_t k = blocks.size(); k-- > 0;)
        if (chunkOf[k] != noChunk) sorted[--ends[chunkOf[k]]] = blocks[k];
    chunks.reserve(indices.size());
    for (std::size_t chunk = 0; chunk < indices.size(); ++chunk) {
        const std::size_t end = chunk + 1 < ends.size() ? ends[chunk + 1] : total;
        // These spans point into `sorted`, which must not be resized from here on.
        chunks.push_back({indices[chunk], std::span(sorted).subspan(ends[chunk], end - ends[chunk])});
    }

    dictBlocks.Reset(sorted.size());
    for (std::uint32_t k = 0; k < sorted.size(); ++k) {
        const glm::dvec3 place = PlaceOf(sorted[k]);
        dictBlocks.Probe(HashOf(place), [&](std::uint32_t other) { return PlaceOf(sorted[other]) == place; }) = k;
    }
}

void MapMesher::LoadBlockConfigTex(const TypesConfig::MapItemsConfigSO& catalogue) {
    for (const TypesConfig::MapItem& item : catalogue.Blocks) {
        // A prefab without CreateQuads still gets an entry, because blocks look themselves up here
        // by catalogue index.
        const auto* quads = item.prefab->Get<CreateQuads>();
        const bool tiled = quads && quads->tex1 != -1;
        blockConfig.push_back({quads ? quads->cubeType : CubeType::Undef, tiled ? quads->tex1 : missingTile,
                               tiled ? quads->tex2 : missingTile});
    }
}

CubeType MapMesher::getBlock(glm::dvec3 place, std::uint64_t hash) const {
    const std::uint32_t found =
        dictBlocks.Probe(hash, [&](std::uint32_t block) { return PlaceOf(sorted[block]) == place; });
    // Blocks that are never merged are not in the table, so their places count as empty and the
    // faces towards them stay.
    return found != SlotTable::empty ? TypeOf(sorted[found]) : CubeType::Null;
}

MapMesher::Neighbours MapMesher::neighboursOf(const BlockData& block) const {
    Neighbours hashes;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        hashes[side] = HashOf(PlaceOf(block) + glm::dvec3(NormalOf(sides[side])));
        dictBlocks.Prefetch(hashes[side]);
    }
    return hashes;
}

SharedMesh MapMesher::GenerateMapMesh(std::span<const BlockData> blockData, MapMeshType mmType) {
    // Each block's neighbours are looked up while the slots of the next one's are on their way from memory.
    const BlockData* last = nullptr;
    Neighbours neighbours;
    for (const BlockData& block : blockData) {
        if (MeshTypeOf(TypeOf(block)) != mmType) continue;
        const Neighbours next = neighboursOf(block);
        if (last) createCube(*last, neighbours);
        last = &block;
        neighbours = next;
    }
    // The loop runs one block behind, so the final one is still to be done here.
    if (last) createCube(*last, neighbours);
    return faces.TakeMesh();
}

void MapMesher::createCube(const BlockData& block, const Neighbours& neighbours) {
    const BlockConfig& config = blockConfig[block.i];
    const Vec3 center = block.Position();
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const CubeType neighbour = getBlock(PlaceOf(block) + glm::dvec3(NormalOf(sides[side])), neighbours[side]);
        // Null is tested first, so the kind table is asked only about blocks that were found. A
        // transparent neighbour keeps the face, even between two glass blocks; an opaque or lava
        // one hides it.
        if (neighbour == CubeType::Null || MeshTypeOf(neighbour) == MapMeshType::Transparent)
            faces.Add(center, sides[side], sides[side] == Cubeside::TOP ? config.top : config.side);
    }
}

}  // namespace Kestro::BuildSystem
