/*
 * Checks that blocks are drawn only while rays from the camera find them. SetUp puts the camera at
 * the origin, looking along +z at Grass with Stone behind it, while Brick lies behind the camera.
 * The tests then turn the camera, change the blocks or change the number of rays, and let time
 * pass before asking which renderers are enabled.
 */
#include "engine/render/MeshRenderer.h"
#include "game/maps/OcclusionSystem.h"
#include "maps/MapTest.h"

namespace {

using Kestro::Game::Occlusion::OcclusionSystem;

/// A map block by block: one in front of the camera, one hidden behind that, and one behind the camera.
class Occlusion : public MapTest {
protected:
    void SetUp() override {
        Launch();
        Load(Course()
                 .Block({0, 0, 2}, Blocks::Grass)
                 .Block({0, 0, 6}, Blocks::Stone)
                 .Block({0, 0, -2}, Blocks::Brick)
                 .Start({0, 9, 0}),
             MapUse::Edit);
        eye = The<Camera>().Owner();
        eye->SetPosition({});
        eye->SetRotation({});
        system = eye->Add<OcclusionSystem>();
        system->cam = The<Camera>();
    }

    bool Drawn(const std::string& block) { return Shown(block).Require<MeshRenderer>().IsEnabled(); }

    Ref<Object> eye;
    Ref<OcclusionSystem> system;
};

TEST_F(Occlusion, ShowsWhatRaysHitAndKeepsItForAWhile) {
    Advance(0.5s);
    EXPECT_TRUE(Drawn("Grass"));
    EXPECT_FALSE(Drawn("Stone"));
    EXPECT_FALSE(Drawn("Brick"));

    eye->SetRotation(Yaw(180));
    // A block stays drawn for about 5 s after its last hit: Grass is still there after 4.8 s and
    // gone after 5.2 s.
    Advance(4.8s);
    EXPECT_TRUE(Drawn("Brick"));
    EXPECT_TRUE(Drawn("Grass"));
    Advance(0.4s);
    EXPECT_FALSE(Drawn("Grass"));
}

TEST_F(Occlusion, OutlivesABlockAndLeavesLaterOnesAlone) {
    Advance(0.5s);
    Shown("Grass").Destroy();
    // Sand arrives after the system was set up and lies out of sight behind Brick. It stays drawn,
    // as only blocks known from the start are hidden. Stone appears because Grass no longer covers
    // it.
    catalogue->Blocks[Blocks::Sand].prefab->Copy({0, 0, -9});
    Advance(2s);

    EXPECT_TRUE(Drawn("Stone"));
    EXPECT_TRUE(Drawn("Sand"));
}

TEST_F(Occlusion, ABudgetUnderTenStillCastsARayAndNoBudgetHidesEverything) {
    system->rayAmount = 0;
    Advance(1s);
    EXPECT_FALSE(Drawn("Grass"));

    // A small budget must not be divided down to no rays at all, or Grass would never come back.
    system->rayAmount = 9;
    AdvanceUntil([this] { return Drawn("Grass"); });
}

}  // namespace
