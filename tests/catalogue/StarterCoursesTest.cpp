/*
 * Plays every starter course from start to finish along a recorded route of steps, and the first
 * course also with nothing but two held keys. The course files found in the build folder become
 * the test's parameters, and each name leads to the course, its route and its picture.
 */
#include <set>

#include "engine/core/Time.h"
#include "support/ChildProcess.h"
#include "support/RunTest.h"
#include "support/Runner.h"

namespace {

const Path routes = BuildPath("routes");

MapData StarterCourse(const std::string& file) {
    return FromJson<MapData>(Files::Read(AssetPath("courses") / (file + ".json")));
}

std::vector<std::string> CourseFiles() {
    // A course has a .json and a .jpg of the same stem; the set keeps one of the two and sorts the
    // names.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(BuildPath("assets/courses")))
        if (entry.path().stem() != "index") files.insert(entry.path().stem());
    return {files.begin(), files.end()};
}

class StarterCourses : public RunTest, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(Each, StarterCourses, testing::ValuesIn(CourseFiles()), [](auto info) {
    // GoogleTest allows no hyphens in a test's name, so "first-steps" is listed as "first_steps".
    std::ranges::replace(info.param, '-', '_');
    return info.param;
});

TEST_P(StarterCourses, CanBeFinishedWithKeysAndMouse) {
    Play(StarterCourse(GetParam()));
    const double began = Time::Now();
    Runner runner(*this);
    int number = 0;
    for (const Route::Step& step : FromJson<Route>(Files::Read(routes / (GetParam() + ".json"))).steps) {
        SCOPED_TRACE(fmt::format("step {}: {} ({}, {}, {})", ++number, step.action, step.x, step.y, step.z));
        ASSERT_NO_THROW(runner.Take(step))
            << "Stuck at "
            << fmt::format("({:.1f}, {:.1f}, {:.1f})", PlayerPosition().x, PlayerPosition().y, PlayerPosition().z);
        ASSERT_FALSE(Died());
    }

    EXPECT_TRUE(Won());
    // In the game's own seconds, counted from after the loading.
    EXPECT_THAT(Time::Now() - began, testing::AllOf(testing::Gt(20), testing::Lt(90)));
    EXPECT_FALSE(Logged("not found"));
    EXPECT_NO_THROW(Picture::Decode(Files::Read(AssetPath("courses") / (GetParam() + ".jpg"))));
}

using FirstCourse = RunTest;

TEST_F(FirstCourse, NeedsOnlyForwardAndJumpHeld) {
    // However late the jumping begins, and however slow the machine.
    for (const auto& [framesPerSecond, delay] : {std::pair(60, 0.0), {60, 0.2}, {30, 0.45}, {8, 6.0}}) {
        // At 8 frames a second a frame lasts 0.125 s, so the jumping starts 48 frames into the
        // run.
        frameTime = 1.0 / framesPerSecond;
        Play(StarterCourse("first-steps"));
        Press(Key::W);
        Advance(Duration(delay));
        HoldUntil(
            Key::Space, [this] { return RunEnded(); }, 40s);
        Release(Key::W);
        EXPECT_TRUE(Won()) << delay;
    }
}

}  // namespace
