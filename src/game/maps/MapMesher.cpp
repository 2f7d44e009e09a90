#include "game/maps/MapMesher.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "game/maps/CreateQuads.h"

namespace Kestro::BuildSystem {

using namespace Common::CubeAtlas;

namespace {

constexpr int missingTile = 10;
constexpr float tileInset = 0.000625f;  ///< A hundredth of a tile.

constexpr CubeType opaqueCubes[]{CubeType::Normal, CubeType::GameEnd, CubeType::CheckPoint};
constexpr CubeType transparentCubes[]{CubeType::Leaf, CubeType::Glass};
constexpr CubeType zeminCubes[]{CubeType::Lava};

/// Absent for the blocks that are never merged.
std::optional<MapMeshType> MeshTypeOf(CubeType type) {
    if (std::ranges::count(opaqueCubes, type)) return MapMeshType::Opaque;
    if (std::ranges::count(transparentCubes, type)) return MapMeshType::Transparent;
    if (std::ranges::count(zeminCubes, type)) return MapMeshType::Zemin;
    return {};
}

glm::dvec3 PlaceOf(const TypesJson::BlockData& block) { return {block.x, block.y, block.z}; }

}  // namespace

std::size_t MapMesher::PlaceHash::operator()(const glm::dvec3& place) const noexcept {
    std::uint64_t hash = 0;
    // Adding zero turns -0.0 into the 0.0 that it equals.
    for (int axis = 0; axis < 3; ++axis)
        hash = std::rotl(hash ^ std::bit_cast<std::uint64_t>(place[axis] + 0.0), 29) * 0x9E3779B97F4A7C15;
    return hash;
}

MapMesher::MapMesher(const TypesConfig::MapItemsConfigSO& catalogue, std::span<const BlockData> blocks, int chunkSize) {
    LoadBlockConfigTex(catalogue);
    dictBlocks.reserve(blocks.size() * 2);
    std::unordered_map<glm::dvec3, std::size_t, PlaceHash> dictChunks;
    for (const BlockData& block : blocks) {
        if (!MeshTypeOf(TypeOf(block))) continue;
        dictBlocks[PlaceOf(block)] = TypeOf(block);

        const glm::ivec3 index = glm::ivec3(PlaceOf(block)) / chunkSize;
        const auto [entry, isNew] = dictChunks.try_emplace(glm::dvec3(index), chunks.size());
        if (isNew) chunks.push_back({index});
        chunks[entry->second].blocks.push_back(block);
    }
}

void MapMesher::LoadBlockConfigTex(const TypesConfig::MapItemsConfigSO& catalogue) {
    const auto tile = [](int number) { return getUVCoord(number, atlasTiles, tileInset); };
    for (const TypesConfig::MapItem& item : catalogue.Blocks) {
        const auto* quads = item.prefab->Get<CreateQuads>();
        const bool tiled = quads && quads->tex1 != -1;
        blockConfig.push_back({quads ? quads->cubeType : CubeType::Undef, tile(tiled ? quads->tex1 : missingTile),
                               tile(tiled ? quads->tex2 : missingTile)});
    }
}

CubeType MapMesher::getBlock(glm::dvec3 place) const {
    const auto found = dictBlocks.find(place);
    return found != dictBlocks.end() ? found->second : CubeType::Null;
}

SharedMesh MapMesher::GenerateMapMesh(std::span<const BlockData> blockData, MapMeshType mmType) {
    for (const BlockData& block : blockData)
        if (MeshTypeOf(TypeOf(block)) == mmType) createCube(block);
    return faces.TakeMesh();
}

void MapMesher::createCube(const BlockData& block) {
    using enum Cubeside;
    const BlockConfig& config = blockConfig[block.i];
    const Vec3 center = block.Position();
    for (Cubeside side : {TOP, BOTTOM, FRONT, BACK, LEFT, RIGHT}) {
        const CubeType neighbour = getBlock(PlaceOf(block) + glm::dvec3(NormalOf(side)));
        if (neighbour == CubeType::Null || MeshTypeOf(neighbour) == MapMeshType::Transparent)
            faces.Add(center, side, side == TOP ? config.top : config.side);
    }
}

}  // namespace Kestro::BuildSystem
