/*
 * Checks the text a map is saved as: its order, its rounding, and that loading and saving again
 * changes nothing. Except for the rounding, each test loads a map for editing and saves it through
 * the fixture. The blocks written come from the objects in the scene, found by their names, so
 * renaming an object changes the file.
 */
#include "engine/render/MeshRenderer.h"
#include "maps/MapTest.h"

using namespace testing;

using MapFile = MapTest;

TEST_F(MapFile, IsCompactAndInOrder) {
    Load(Course().Up(-2).Finish().Prop(PropId::Fence, {1, 1, 0}, 90, {3}), MapUse::Edit);
    EXPECT_EQ(Save(), R"({"data":[{"x":0.0,"y":-2.0,"z":0.0,"i":1}],)"
                      R"("props":[{"x":1.0,"y":1.0,"z":0.0,"ry":90.0,"id":"Fence","c":[3]}],)"
                      R"("spawn":{"x":0.0,"y":1.0,"z":0.0,"r":0.0},)"
                      R"("cam":{"x":0.0,"y":0.0,"z":0.0,"rx":0.0,"ry":0.0,"rz":0.0},)"
                      R"("miny":-2.0,"testStatus":"notTested"})");
}

TEST_F(MapFile, HalvesAreRoundedToEven) {
    // These fractions are exact in binary, so they are true halves: 62.5 goes to 62 and 187.5 to
    // 188. Times 1000, 3e16 no longer fits a 64-bit integer, so it has to pass through unchanged.
    const std::tuple<float, int, double> cases[]{{0.0625f, 3, 0.062}, {0.1875f, 3, 0.188}, {0.25f, 1, 0.2},
                                                 {0.75f, 1, 0.8},     {2.00049f, 3, 2},    {3e16f, 3, 3e16f}};
    for (const auto& [value, places, stored] : cases)
        EXPECT_EQ(Kestro::BuildSystem::TypesJson::Rounded(value, places), stored) << value;
}

TEST_F(MapFile, ReadAndWrittenAgainItIsTheSameText) {
    Course course =
        Course().Floor(2).Portal().Lava(1).Ferry().Finish().Block({0.1234f, -3.3f, 7}).Start({1, 2, 3}, 33.3);
    for (int k = 0; k < 20; ++k) course.Prop(PropId::Tree, {k * 0.7f, 1, 0}, k * 17.77);
    // Neither the block 777 nor the Teapot is in the catalogue, yet editing a map must not lose
    // them.
    course.Block({5, 5, 5}, 777).Block({1e9f, 0, 0}).Prop("Teapot", {1, 2, 3}, 4, {5, 6});
    course.map.cam = {1.1, 2.2, 3.3, 71.234, 301.7, 0};
    course.map.testStatus = "FinishTestComplete";

    Load(course, MapUse::Edit);
    const std::string first = Save();
    EXPECT_THAT(first, AllOf(HasSubstr(R"({"x":5.0,"y":5.0,"z":5.0,"i":777})"), HasSubstr(R"("x":1000000000.0)"),
                             HasSubstr(R"({"x":1.0,"y":2.0,"z":3.0,"ry":4.0,"id":"Teapot","c":[5,6]})"),
                             HasSubstr(R"("x":0.123,)"), HasSubstr("FinishTestComplete")));

    Load(FromJson<MapData>(first), MapUse::Edit);
    // Gives the ferry time to leave its place, which must not show in the second save.
    Advance(1s);
    EXPECT_EQ(Save(), first);
}

TEST_F(MapFile, BlocksAreKnownByTheirNamesAndShareTheirMesh) {
    Load(Course().Floor(3, Blocks::Stone), MapUse::Edit);
    const auto stones = FindAllNamed("Stone");
    EXPECT_EQ(stones.at(0)->Require<MeshRenderer>().GetMesh(), stones.at(2)->Require<MeshRenderer>().GetMesh());
    // A number in brackets after the name is ignored, so this still counts as Stone. An unknown
    // name is left out with a log line, which leaves two of three.
    stones[0]->name = "Stone (2)";
    stones[1]->name = "Boulder";
    EXPECT_THAT(FromJson<MapData>(Save()).data,
                AllOf(SizeIs(2), Each(Field(&Kestro::BuildSystem::TypesJson::BlockData::i, Blocks::Stone))));
    EXPECT_TRUE(Logged("Block Not found: Boulder"));
}

TEST_F(MapFile, AMapWithoutARecordOrANameIsSavedAsTheTemporaryOne) {
    // With no record loaded, saving has to create one and choose a file for it.
    Load(std::nullopt, MapUse::Edit);
    EXPECT_THAT(Save(), HasSubstr("notTested"));
    EXPECT_EQ(active->activeMapFilePath, platform.folders.persistent / "usermaps/tempmap.json");
    EXPECT_TRUE(active->activeMapData);
}
