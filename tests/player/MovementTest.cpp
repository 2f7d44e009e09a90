/*
 * Plays short block courses with simulated input and checks how far the player can jump, what
 * kills him and how portals and platforms carry him. A test lays out a course, holds keys until a
 * position or time is reached, and then looks at where he is or whether he won. The tests on
 * `Movement` run at 30, 60 and 144 frames per second, so their tolerances have to cover the
 * coarsest step. Those on `Controls` cover touch, the view and the leg animation, and run once.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PlatformCatcher.h"
#include "game/player/PlayerColliderControl.h"
#include "game/player/PlayerController.h"
#include "support/RunTest.h"

namespace {

/// Every story here must end the same way at any frame rate.
class Movement : public RunTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Set before the base class sets up, so that whatever runs there already uses this frame
        // time.
        frameTime = 1.0 / GetParam();
        RunTest::SetUp();
    }

    // Stops at the first frame past `z`, which at 30 frames per second and a walk of 4.6 a second
    // can be 0.15 too far.
    void WalkTo(float z) {
        HoldUntil(Key::W, [&] { return PlayerPosition().z >= z; });
    }

    /// Heads straight on, and jumps once at `z`.
    bool WinsWithAJumpAt(float z, const Course& course, bool running = false) {
        Play(course);
        if (running) Press(Key::LeftShift);
        Press(Key::W);
        AdvanceUntil([&] { return PlayerPosition().z >= z; });
        // Let go as soon as he is off the ground, because a held key would jump again on landing.
        HoldUntil(Key::Space, [&] { return !Grounded(); });
        // He keeps heading forward during this time, long enough to reach the finish or to fall.
        Advance(2s);
        Release(Key::W);
        Release(Key::LeftShift);
        return Won();
    }

    bool Grounded() { return The<CharacterBody>().IsGrounded(); }

    /// Counts from now on.
    int& Deaths() {
        // Hooks the component that exists at the time of the call, so it comes after `Play`. The
        // returned reference goes on counting.
        The<Kestro::Game::PlayerColliderControl>().OnPlayerDown.Add([this] { ++deaths; });
        return deaths = 0;
    }

    int deaths = 0;
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Movement, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(Movement, KeepsToItsLimits) {
    // The floor covers rows 0 to 4. The jumps that must fail over a gap start later than those
    // that succeed, at 4.4 or 4.2 instead of 4, so they fall short even with that advantage.
    const auto across = [](int gap, int up) { return Course().Floor(5).Gap(gap).Up(up).Floor(3).Finish(); };
    EXPECT_TRUE(WinsWithAJumpAt(3.2f, across(0, 1)));
    EXPECT_FALSE(WinsWithAJumpAt(3.2f, across(0, 2)));
    EXPECT_TRUE(WinsWithAJumpAt(4, across(2, 0)));
    EXPECT_FALSE(WinsWithAJumpAt(4.4f, across(4, 0)));
    EXPECT_TRUE(WinsWithAJumpAt(4, across(4, 0), true));
    EXPECT_FALSE(WinsWithAJumpAt(4.2f, across(6, 0), true));

    // Off centre and rubbing along the wall.
    Play(Course().Floor(1).Corridor(8).Finish().Start({0.25f, 1, 0}, 10));
    WalkToTheEnd();
    EXPECT_TRUE(Won());
}

TEST_P(Movement, DiagonalsAreNoFasterAndRampsAreWalked) {
    Play(Course().Width(15).Floor(8));
    Press(Key::D);
    Press(Key::W);
    Advance(1s);
    // Adding the two directions without normalising would give about 6.5, which is 4.6 times the
    // square root of two.
    EXPECT_NEAR(glm::length(The<CharacterBody>().Velocity()), 4.6f, 0.01f);
    Release(Key::D);

    Play(Course()
             .Floor(3)
             .Prop(PropId::Ramp, {0, 1, 2})
             .Up(1)
             .Floor(1)
             .Prop(PropId::Stairs, {0, 2, 3})
             .Up(1)
             .Floor(2)
             .Finish());
    WalkToTheEnd();
    EXPECT_TRUE(Won());
}

TEST_P(Movement, ALongRampOfSlightlyMisalignedPropsIsWalkedUpAndDown) {
    Course course = Course().Floor(1);
    // Each ramp lies one row on and one block higher than the last, so the seams between twenty of
    // them are crossed.
    for (int row = 1; row <= 20; ++row) course.Prop(PropId::Ramp, {0, row, row}).Floor(1).Up(1);
    Play(course.Floor(2));
    // On the flat, 21 blocks at 4.6 a second take about 4.6 seconds. The limit allows for the
    // slope but not for getting stuck at the seams.
    HoldUntil(
        Key::W, [&] { return PlayerPosition().z > 21; }, 7.5s);
    Press(Key::LeftShift);
    // Also ends when he loses the ground, and the check below then fails because he is still far
    // up.
    HoldUntil(Key::S, [&] { return PlayerPosition().z < 2 || !Grounded(); });
    EXPECT_LT(PlayerPosition().z, 2);
}

TEST_P(Movement, AHeldJumpRepeatsAndWalkingOffLeavesOneJump) {
    Play(Course().Floor(1));
    Press(Key::Space);
    // Four jumps within 2.4 seconds mean that each takes between 0.6 and 0.8 seconds, after which
    // the held key starts the next.
    Advance(2.4s);
    Release(Key::Space);
    EXPECT_EQ(speaker->TimesPlayed("jump"), 4);
    Advance(1s);

    HoldUntil(Key::W, [&] { return PlayerPosition().y < 0; });
    const float sinking = The<CharacterBody>().Velocity().y;
    Advance(0.2s);
    // He falls at a steady speed here, so the upward speed further down can only come from the
    // jump.
    EXPECT_NEAR(The<CharacterBody>().Velocity().y, sinking, 0.01f);
    Press(Key::Space);
    Advance(0.1s);
    EXPECT_GT(The<CharacterBody>().Velocity().y, 0);
    // Space is still held all this time, yet the total rises only from 4 to 5, so there is no
    // second jump in the air.
    Advance(0.8s);
    EXPECT_EQ(speaker->TimesPlayed("jump"), 5);
}

TEST_P(Movement, EachWayToDieCountsOnce) {
    const Course pool = Course().Floor(3).Lava(3).Finish();
    const Course wall = Course().Floor(3).Block({0, 1, 3}, Blocks::Lava).Block({0, 2, 3}, Blocks::Acid).Floor(2);
    // Here he drops five blocks on to the lava, while on the cliff there is nothing below him at
    // all.
    const Course pit = Course().Floor(3).Up(-5).Gap(3).Width(9).Lava(9);
    const Course cliff = Course().Floor(3);
    for (const Course& course : {pool, wall, pit, cliff}) {
        Play(course);
        const int& count = Deaths();
        WalkToTheEnd();
        // Leaves time for a second report of the same death, which must not come.
        Advance(2.5s);
        EXPECT_TRUE(Died());
        EXPECT_EQ(count, 1);
    }
}

TEST_P(Movement, AToeOnSafeGroundSavesHimBesideLava) {
    Course course = Course().Width(3).Lava(8).Finish().Start({0.6f, 1, 0});
    // Turns the middle column into plain ground. It reaches to x 0.5, so with his middle at 0.6 he
    // walks over the lava with only his edge on the plain blocks.
    for (auto& block : course.map.data)
        if (block.x == 0 && block.i == Blocks::Lava) block.i = Blocks::Plain;
    Play(course);
    WalkToTheEnd();
    EXPECT_TRUE(Won());
}

TEST_P(Movement, ACheckpointUnderALowRoofSetsHimBackOnIt) {
    // The roof fills heights 3 to 5 above the checkpoint in row 2, so a spot looked for from above
    // would be on top of it. He must return to the floor at height 1.
    Play(Course().Floor(2).Block({0, 3, 2}).Block({0, 4, 2}).Block({0, 5, 2}).Checkpoint().Floor(2).Lava(2));
    WalkToTheEnd();
    Tap(Key::C);
    Advance(0.5s);
    EXPECT_LT(glm::distance(PlayerPosition(), Vec3(0, 1, 2)), 0.05f);
}

TEST_P(Movement, PortalsWorkBothWaysWithoutBouncing) {
    // The first portal is in row 3. After a gap of 20 rows its partner is in row 24, six blocks
    // higher, which gives the 24 and the 7 below. The last portal has another colour and must not
    // receive him.
    Play(Course().Floor(3).Portal(2).Gap(20).Up(6).Portal(2).Floor(3).Gap(3).Portal(3));
    WalkTo(10);
    Advance(1s);
    EXPECT_NEAR(PlayerPosition().z, 24, 0.4f);
    EXPECT_NEAR(PlayerPosition().y, 7, 0.05f);
    // A single sound means that arriving on the partner did not send him straight back.
    EXPECT_EQ(speaker->TimesPlayed("portal"), 1);

    WalkTo(26);
    HoldUntil(
        Key::S, [&] { return PlayerPosition().z < 10; }, 1s);
    EXPECT_NEAR(PlayerPosition().z, 3, 0.4f);
}

TEST_P(Movement, OfThreePortalsOfOneColourTheFirstOtherInTheMapReceivesHim) {
    // The portals are in rows 3, 12 and 21. From the first he comes out at 12, and from the middle
    // one at 3, since the search starts from the beginning of the map and skips the one he
    // entered.
    const Course row = Course().Floor(3).Portal(2).Floor(8).Portal(2).Floor(8).Portal(2).Floor(3);
    Play(row);
    WalkTo(10);
    Advance(1s);
    EXPECT_NEAR(PlayerPosition().z, 12, 0.4f);

    // Back into the middle one: not on to the last, but to the first.
    Play(Course(row).Start({0, 1, 16}, 180));
    HoldUntil(
        Key::W, [&] { return PlayerPosition().z < 10; }, 2s);
    EXPECT_NEAR(PlayerPosition().z, 3, 0.4f);
}

TEST_P(Movement, PlatformsCarryHimWithoutTurningHisView) {
    Play(Course().Floor(1).Ferry().Floor(1).Lift().Floor(1).Finish());
    WalkTo(1.4f);
    AdvanceUntil([&] { return PlayerPosition().z > 5.35f; }, 5s);
    EXPECT_EQ(Kestro::Game::PlatformCatcher::platforms->at(Player().Parent()->name).Get(), Player().Parent());
    // He is now a child of the platform, and must still look straight ahead.
    EXPECT_NEAR(Player().Forward().z, 1, 0.001f);

    // At the very edge, while the ferry leaves behind him and the lift comes down in front.
    WalkTo(6.6f);
    const Vec3 waiting = PlayerPosition();
    Advance(3.2s);
    // Neither platform may drag or push him while he stands between them.
    EXPECT_LT(glm::distance(PlayerPosition(), waiting), 0.3f);

    WalkTo(8.4f);
    AdvanceUntil([&] { return PlayerPosition().y > 4.99f; }, 5s);
    WalkToTheEnd();
    Step(3);
    EXPECT_TRUE(Won());
    // Once on firm ground he must no longer hang on the platform, or he would go on moving with
    // it.
    EXPECT_EQ(Player().Parent(), nullptr);
}

using Controls = RunTest;

TEST_F(Controls, OnlyTheRightHalfTurnsTheViewAndPitchStopsAtThePoles) {
    using enum InputEvent::Type;
    Play(Course().Floor(1));
    const auto swipe = [&](Vec2 at, Vec2 delta) {
        Send({.type = TouchDown, .position = at, .finger = 1});
        Send({.type = TouchMove, .position = at, .delta = delta, .finger = 1});
        Send({.type = TouchUp, .position = at, .finger = 1});
    };
    swipe({500, 400}, {100, 0});
    EXPECT_NEAR(EulerAngles(Player().Rotation()).y, 0, 0.01f);
    swipe({800, 400}, {100, 0});
    // About 0.4 degrees for each unit of the swipe. The same swipe at x 500 turned nothing.
    EXPECT_NEAR(EulerAngles(Player().Rotation()).y, 39.8f, 0.1f);

    // The first flick reaches the upper pole and the third goes all the way to the lower one. The
    // short ones push on in the same direction and must change nothing.
    for (const float flick : {400.f, 10.f, -600.f, -10.f}) {
        swipe({800, 400}, {0, flick});
        EXPECT_NEAR(Shown("PlayerCamera").Forward().y, glm::sign(flick), 0.001f);
    }
}

TEST_F(Controls, HisLegsRunWhenHeDoesAndRestOnAPlatform) {
    frameTime = 1.0 / 144;
    Play(Course().Width(3).Floor(6, Blocks::Grass).Width(1).Ferry());
    const Animator& legs = *The<PlayerController>().playerBodyAnim->anim;
    MoveMouse({0, -170});
    Screenshot("legs-standing");
    EXPECT_FALSE(legs.GetBool("isRunning"));

    Press(Key::W);
    Advance(0.3s);
    // Looks at several frames in a row, so that a flag which flickers is caught.
    for (int frame = 0; frame < 5; ++frame, Step()) EXPECT_TRUE(legs.GetBool("isRunning"));
    Screenshot("legs-running");
    Release(Key::W);

    Play(Course().Floor(1).Ferry());
    HoldUntil(Key::W, [&] { return PlayerPosition().z > 1.4f; });
    // The ferry moves him here with no key held, so his change of place alone must not count as
    // running.
    AdvanceUntil([&] { return PlayerPosition().z > 3; });
    EXPECT_FALSE(The<PlayerController>().playerBodyAnim->anim->GetBool("isRunning"));
}

TEST_F(Controls, TwoThumbsRunAndJumpOnTheTouchButtons) {
    using enum InputEvent::Type;
    Play(Course().Width(3).Floor(5).Gap(4).Floor(2).Finish());
    EXPECT_FALSE(Visible("btnTouch_run"));
    // The buttons are hidden until the screen is touched for the first time.
    Send({.type = TouchDown, .position = {500, 400}, .finger = 1});
    Send({.type = TouchUp, .position = {500, 400}, .finger = 1});
    Screenshot("touch-buttons");

    // This finger stays down to the end. It has to, since a gap of four is cleared only at a run.
    Send({.type = TouchDown, .position = CenterOf(Shown("btnTouch_run")), .finger = 2});
    AdvanceUntil([&] { return PlayerPosition().z > 4; });
    Send({.type = TouchDown, .position = CenterOf(Shown("btnTouch_jump")), .finger = 3});
    // Holds the button for a few frames, then lets go before he lands, so that he jumps just once.
    Step(3);
    Send({.type = TouchUp, .position = CenterOf(Shown("btnTouch_jump")), .finger = 3});
    AdvanceUntil([&] { return RunEnded(); });
    EXPECT_TRUE(Won());
}

}  // namespace
