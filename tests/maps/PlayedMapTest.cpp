/*
 * Checks how a map is built for play, where blocks are merged into chunk meshes and only special
 * ones keep objects of their own. Most tests load a course and read the meshes, objects or lowest
 * height that result; one uses the mesher alone. Mesh names carry the chunk, the batch within it
 * and a suffix for transparent or deadly blocks, so comparing names and face counts shows both
 * grouping and culling.
 */
#include "engine/render/MeshRenderer.h"
#include "game/maps/CubeShape.h"
#include "game/maps/MapMesher.h"
#include "game/player/BaslangicKutu.h"
#include "maps/MapTest.h"
#include "support/CraftedMaps.h"

using namespace testing;

class PlayedMap : public MapTest {
protected:
    /// Each merged mesh as "name:faces".
    std::vector<std::string> Meshes(const MapData& map) {
        Load(map, MapUse::Play);
        std::vector<std::string> meshes;
        // A face is two triangles, hence six indices. The meshes are listed in the order of the
        // children, and the tests compare that order too.
        for (const Object* each : Loader().goMap->Children())
            meshes.push_back(
                fmt::format("{}:{}", each->name, each->Require<MeshRenderer>().GetMesh()->IndexCount() / 6));
        return meshes;
    }

    Asset<Kestro::SO::MapLoadSaveSO> settings;
};

TEST_F(PlayedMap, OnlyFacesThatCanBeSeenAreBuilt) {
    // Two touching cubes have 12 faces and hide 2, leaving 10. Stone next to glass keeps all 6,
    // since it shows through, while the glass drops the covered one. Leaves hide nothing. Blocks
    // half a step apart are not neighbours, and -0 has to count as the same place as 0. In the
    // chunk case, 2 and 3 hide each other's faces although a chunk border lies between them, and
    // the chunks come in the order of their first block.
    const std::pair<Course, std::vector<std::string>> cases[]{
        {Course().Floor(2), {"chunk_0_0_0-0:10"}},
        {Course().Floor(1).Floor(1, Blocks::Glass), {"chunk_0_0_0-0:6", "chunk_0_0_0-0-transparent:5"}},
        {Course().Floor(2, Blocks::Leaves), {"chunk_0_0_0-0-transparent:12"}},
        {Course().Lava(2), {"chunk_0_0_0-0-zemin:10"}},
        {Course().Portal(), {"chunk_0_0_0-0:6"}},
        {Course().Checkpoint().Finish(), {"chunk_0_0_0-0:10"}},
        {Course().Block({0, 0, 0.5f}).Block({0, 0, 1}), {"chunk_0_0_0-0:12"}},
        {Course().Block({-0.f, 0, 0}).Block({0, 1, -0.f}), {"chunk_0_0_0-0:10"}},
        {Course().Block({3, 0, 0}).Block({-2, 0, 0}).Block({-3, 0, 0}).Block({2, 0, 0}),
         {"chunk_1_0_0-0:5", "chunk_0_0_0-0:10", "chunk_-1_0_0-0:5"}},
        {Course(), {}},
    };
    for (const auto& [course, meshes] : cases) EXPECT_EQ(Meshes(course), meshes) << course.Text();
}

TEST_F(PlayedMap, LargeChunksAreCutIntoBatchesThatFitAMesh) {
    // The gaps keep blocks from touching, so each has all 6 faces.
    const auto apart = [](int count) {
        Course course;
        while (count-- > 0) course.Floor(1).Gap(1);
        return course;
    };
    settings->chunkSize = 10'000;
    // The usual batch is 250 blocks, 1500 faces: 600 blocks make two full batches and one of 100.
    EXPECT_THAT(Meshes(apart(600)), ElementsAre("chunk_0_0_0-0:1500", "chunk_0_0_0-1:1500", "chunk_0_0_0-2:600"));
    settings->mapBatchSize = 1'000'000;
    // Whatever batch is asked for, a mesh stops at 2730 blocks. Each needs 24 vertices, which
    // makes 65,520, and one more block would go past what 16-bit indices can reach.
    EXPECT_THAT(Meshes(apart(2731)), ElementsAre("chunk_0_0_0-0:16380", "chunk_0_0_0-1:6"));
    // Useless sizes are raised to 1, so each block gets a chunk of its own.
    settings->chunkSize = 0;
    settings->mapBatchSize = -5;
    EXPECT_THAT(Meshes(apart(2)), ElementsAre("chunk_0_0_0-0:6", "chunk_0_0_2-0:6"));
}

TEST_F(PlayedMap, NoChoiceOfPlacesSlowsTheOpening) {
    constexpr int blocks = 20'000;
    const auto opening = [&](const MapData& map) {
        auto fastest = std::chrono::steady_clock::duration::max();
        // The faster of two runs counts, which leaves out one-off delays. The ratio makes the
        // check independent of the machine, and the extra 20 ms absorb noise when loading is
        // quick.
        for (int run = 0; run < 2; ++run) {
            const auto start = std::chrono::steady_clock::now();
            Load(map, MapUse::Play);
            fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
        }
        return fastest;
    };
    const auto honest = opening(CraftedMaps::Spread(blocks));
    EXPECT_LT(opening(CraftedMaps::OneRunOfSlots(blocks)), 3 * honest + 20ms);
}

TEST_F(PlayedMap, AMovedMesherTakesItsBlocksAlongAndNoneIsCopied) {
    using Kestro::BuildSystem::MapMesher;
    static_assert(!std::is_copy_constructible_v<MapMesher> && !std::is_copy_assignable_v<MapMesher>);
    const MapData map = Course().Floor(1).Floor(1, Blocks::Glass);
    auto first = std::make_unique<MapMesher>(*catalogue, map.data, 3);
    auto second = std::make_unique<MapMesher>(std::move(*first));
    // Each source is destroyed before the result is used, so anything still pointing into it would
    // show up.
    first.reset();
    MapMesher assigned(*catalogue, {}, 1);
    assigned = std::move(*second);
    second.reset();

    ASSERT_EQ(assigned.Chunks().size(), 1u);
    const auto faces = [&](Kestro::BuildSystem::MapMeshType type) {
        return assigned.GenerateMapMesh(assigned.Chunks()[0].blocks, type)->IndexCount() / 6;
    };
    EXPECT_EQ(faces(Kestro::BuildSystem::MapMeshType::Opaque), 6);
    EXPECT_EQ(faces(Kestro::BuildSystem::MapMeshType::Transparent), 5);
}

TEST_F(PlayedMap, SpecialBlocksAreDrawnOnceAndLavaIsDeadly) {
    Load(Course().Portal().Checkpoint().Lava(1).Finish().Start({1, 2, 3}, 90), MapUse::Play);
    EXPECT_TRUE(Shown("Portal1").Require<MeshRenderer>().IsEnabled());
    // The checkpoint and the finish are already part of the merged mesh; with their own renderers
    // on they would be drawn twice.
    EXPECT_FALSE(Shown("Checkpoint").Require<MeshRenderer>().IsEnabled());
    EXPECT_FALSE(Shown("Finish").Require<MeshRenderer>().IsEnabled());
    EXPECT_THAT(FindAllWithTag("zemin"), ElementsAre(&Shown("chunk_0_0_0-0-zemin")));

    const Object& start = Kestro::Game::BaslangicKutu::Newest()->Owner();
    EXPECT_EQ(start.Position(), Vec3(1, 2, 3));
    // A spawn rotation of 90 degrees turns the start from +z to +x.
    EXPECT_NEAR(start.Forward().x, 1, 1e-5);
}

TEST_F(PlayedMap, TheLowestHeightIsNeverAboveZero) {
    const std::pair<Course, double> cases[]{{Course().Up(2).Floor(1), 0},
                                            {Course().Up(-7).Floor(1), -7},
                                            {Course().Block({0, -3, 0}, Blocks::Portal1), -3},
                                            {Course().Floor(1).Prop(PropId::Lamp, {0, -9, 0}), -9}};
    for (MapUse use : {MapUse::Play, MapUse::Edit})
        for (auto [course, lowest] : cases) {
            // The stored value is ignored and worked out anew from blocks and props, starting at
            // 0, so a floor at height 2 still gives 0. The course is a copy, which keeps this
            // change out of the table.
            course.map.miny = -100;
            Load(course, use);
            EXPECT_EQ(Loader().data.miny, lowest);
            EXPECT_EQ(active->activeMapData->miny, lowest);
        }
}

TEST_F(PlayedMap, NonsenseIsLeftOutWithAWarning) {
    MapData map = Course().Floor(1).Block({1, 0, 0}, 9999).Block({1, 0, 0}, -1).Prop("Teapot", {0, -5, 0});
    map.data.push_back({0, -1e300, 0, 0});
    map.props.push_back({1e40, 0, 0, 1e300, PropId::Lamp});
    map.spawn = {1e300, 0, 0, 1e300};
    EXPECT_THAT(Meshes(map), ElementsAre("chunk_0_0_0-0:6"));
    EXPECT_EQ(Loader().data.miny, 0);
    // The three are the ids 9999 and -1 and the block at -1e300. The Teapot is reported
    // separately, and its height of -5 does not lower the map either.
    EXPECT_TRUE(Logged("Blocks left out, unknown or out of reach: 3") && Logged("prop not found: Teapot"));
    EXPECT_EQ(Kestro::Game::BaslangicKutu::Newest()->Owner().Position(), Vec3(0));
}

TEST_F(PlayedMap, TilesCountFromTheTopLeftAndTheTopHasItsOwn) {
    using Kestro::Common::CubeAtlas::getUVCoord;
    // With 16 tiles to a row, tile 17 is column 1 of row 1. Rows count from the top but v from the
    // bottom, so v runs from 1 - 2/16 = 0.875 to 1 - 1/16 = 0.9375.
    EXPECT_THAT(getUVCoord(17),
                ElementsAre(Vec2(0.125, 0.9375), Vec2(0.0625, 0.9375), Vec2(0.0625, 0.875), Vec2(0.125, 0.875)));

    Load(Course().Floor(1, Blocks::Grass), MapUse::Play);
    const auto data = Shown("chunk_0_0_0-0").Require<MeshRenderer>().GetMesh()->GetData();
    const auto& vertices = data->vertices;
    EXPECT_EQ(vertices[0].normal, Axis::up);
    // The first four vertices are the top face. Its corner is pulled in by 0.000625 from the
    // tile's edge at 13/16, which keeps sampling off the neighbouring tile. Vertex 4 begins the
    // next face, whose tile is one column to the left.
    EXPECT_NEAR(vertices[0].uv.x, 13 / 16. - 0.000625, 1e-6);
    EXPECT_NEAR(vertices[0].uv.y, 0.999375, 1e-6);
    EXPECT_NEAR(vertices[4].uv.x, 12 / 16. - 0.000625, 1e-6);
}
