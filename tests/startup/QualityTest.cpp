/*
 * Tests what adapts the picture: the view distance that follows the frame rate, the quality level
 * at the start, and small components that colour or turn objects. The view distance tests stage a
 * camera with a list of far planes, set the length of a frame to imitate a frame rate, and wait
 * for the component's next check. The ornament tests add components to bare objects and compare
 * colours or angles after a known time.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/startup/Auto_Quality_FPS.h"
#include "game/startup/RotateItems.h"
#include "game/startup/SetVertexColor.h"
#include "game/startup/VertexColorChanger.h"
#include "support/GameTest.h"

namespace {

class ViewDistance : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        Stage([this] {
            Object& eye = Object::Create("Eye");
            camera = eye.Add<Camera>();
            // The fifth of the six distances below, which leaves one step up and four down.
            camera->farPlane = 50;
            stepper = eye.Add<Auto_Quality_FPS>();
            stepper->cameraFars = {10, 20, 30, 40, 50, 60};
        });
    }

    /// Runs at this frame rate until the next check, and returns the far plane after it.
    float AfterACheckAt(double rate) {
        frameTime = 1 / rate;
        // A check writes the measured rate here, so zeroing it first makes the next check
        // recognisable. The limit of 40 seconds leaves room for the slower checks of a stable
        // rate, about 30 seconds apart.
        stepper->Current_FPS = 0;
        AdvanceUntil([&] { return stepper->Current_FPS > 0; }, 40s);
        return camera->farPlane;
    }

    Ref<Camera> camera;
    Ref<Auto_Quality_FPS> stepper;
};

TEST_F(ViewDistance, StepsWithTheFrameRateAndStaysWithinItsList) {
    Advance(6.9s);
    EXPECT_EQ(camera->farPlane, 50);
    // At 60 frames each check goes down one entry, at 120 up one. The repeated last value shows
    // that it stops at the end of the list.
    for (const float far : {40, 30, 20, 10, 10}) EXPECT_EQ(AfterACheckAt(60), far);
    for (const float far : {20, 30, 40, 50, 60, 60}) EXPECT_EQ(AfterACheckAt(120), far);
}

TEST_F(ViewDistance, IgnoresTheFiveFramesAfterAChangeAndChecksRarelyOnceStable) {
    AfterACheckAt(60);
    frameTime = 0.2;
    // These five frames run at 5 a second. If they were counted, the rate measured below would
    // fall short of 90.
    Step(5);
    // A rate of 90 calls for no change, so the distance stays at 40 and the checks become rare.
    EXPECT_EQ(AfterACheckAt(90), 40);
    EXPECT_NEAR(stepper->Current_FPS, 90, 0.1);

    frameTime = 0.1;
    // The low rate goes unnoticed for 29 seconds and is acted on by 31.
    Advance(29s);
    EXPECT_EQ(camera->farPlane, 40);
    Advance(2s);
    EXPECT_EQ(camera->farPlane, 30);
}

TEST_F(ViewDistance, SettlesOnTheLowestOfTheMostUsedSteps) {
    stepper->StayOnTheMostUsedQualitySettingsAfter = 15;
    // The checks lead to 40, 30, 40 and 30. Entries 3 and 2, counted from zero, are tied at two
    // uses each, and the lower one wins.
    for (const double rate : {60, 60, 120, 60}) AfterACheckAt(rate);

    EXPECT_EQ(AfterACheckAt(90), 30);
    EXPECT_TRUE(Logged("The most used quality level is (2)."));
    // Once settled it switches itself off, so no later check can move the distance.
    EXPECT_FALSE(stepper->IsEnabled());
}

TEST_F(ViewDistance, NeverSettlesWithoutATimeForIt) {
    stepper->StayOnTheMostUsedQualitySettingsAfter = 0;
    stepper->Start();  // Which is when it reads that.
    frameTime = 0.2;
    Advance(200s);
    AfterACheckAt(5);
    // The long slow stretch has brought it down to 10. That it still climbs to 20 shows it never
    // settled.
    EXPECT_EQ(AfterACheckAt(120), 20);
}

using QualitySetUp = GameTest;

TEST_F(QualitySetUp, ASoftwareDriverStartsOnTheLowestLevel) {
    Launch();
    Step();
    EXPECT_EQ(Quality::Level(), Quality::lowest);
    EXPECT_EQ(Quality::DetailLimit(), 2);
    Quality::SetLevel(Quality::highest);
    // The detail limit follows the level: 2 on the lowest, 0 on the highest.
    EXPECT_EQ(Quality::DetailLimit(), 0);
}

using Ornaments = EngineTest;

TEST_F(Ornaments, VertexColoursGoOnACopyOfTheMesh) {
    const SharedMesh shared = MeshBuilder().Box({}, Vec3(1)).Build();
    const auto colorOf = [](Object& object) {
        return object.Require<MeshRenderer>().GetMesh()->GetData()->vertices.back().color;
    };
    // The bare object gets both colouring components but no renderer, which they have to tolerate.
    Object &painted = Object::Create("Painted"), &changing = Object::Create("Changing"), &bare = Object::Create("Bare");
    for (Object* object : {&painted, &changing}) object->Add<MeshRenderer>(shared);
    for (Object* object : {&painted, &bare}) object->Add<SetVertexColor>(Color::Hex(0x123456));
    for (Object* object : {&changing, &bare}) object->Add<VertexColorChanger>();

    Advance(1s);
    EXPECT_EQ(colorOf(painted), Color::Hex(0x123456));
    // After one second red is at 51 and green at 204, a fifth and four fifths of 255, which fits a
    // five-second change from green to red.
    EXPECT_NEAR(colorOf(changing).r, 51, 2);
    EXPECT_NEAR(colorOf(changing).g, 204, 2);
    // The shared mesh itself must keep its default colour, or other objects using it would change
    // too.
    EXPECT_EQ(shared->GetData()->vertices.back().color, Color());

    Advance(5s);
    painted.Add<VertexColorChanger>();  // It goes by the application's clock, not by its own.
    Step();
    EXPECT_EQ(colorOf(painted), Color::Hex(0xFF0000));
}

TEST_F(Ornaments, AnItemTurnsAQuarterEachSecondAndKeepsItsTilt) {
    Object& item = Object::Create("Item");
    item.SetRotation(Euler(20, 10, 30));
    item.Add<RotateItems>();
    Advance(2s);
    // Two seconds at 90 degrees each turn 10 into 190, while the tilts of 20 and 30 stay. The
    // tolerance allows for the frame in which the turning starts or ends.
    EXPECT_LT(glm::distance(EulerAngles(item.Rotation()), Vec3(20, 190, 30)), 2);
}

}  // namespace
