/*
 * Checks where blocks and props end up: the rounding of points and yaws to the grid, the face that
 * is aimed at, the limits per item, and the colours of props. The scene tests aim the camera,
 * click, and then count the objects or read their cells. Their floors are often of stone and the
 * start is often moved to (9, 9, 9), so that neither is mistaken for, or gets in the way of, what
 * is placed.
 */
#include "editor/EditorTest.h"
#include "engine/ui/Canvas.h"
#include "game/editor/BlocksCanvas.h"
#include "game/editor/BuildCanvasController.h"
#include "game/editor/ColorsCanvas.h"
#include "game/maps/Prop.h"

using namespace Kestro::BuildSystem;

using Placement = EditorTest;

// Plain rounding away from zero would send 2.5 to 3 and 0.5 to 1. Here 2.5 goes to 2, 3.5 to 4 and
// 0.5 to 0, while 0.51 is past the half and goes to 1.
TEST(Snapping, HalvesGoToTheEvenCell) {
    const std::pair<Vec3, Vec3> cases[]{
        {{2.5, 3.5, -2.5}, {2, 4, -2}}, {{0.5, -0.5, 1.5}, {0, 0, 2}}, {{0.49, 0.51, -0.51}, {0, 1, -1}}};
    for (const auto& [point, cell] : cases) EXPECT_EQ(CellAt(point), cell);
}

// The two roundings part only on the diagonals. The start box always goes up, so 135 gives 180 and
// 315 comes round to 0. Props go up at 45 but down at 135, 225 and 315.
TEST(Snapping, YawsGoToRightAngles) {
    const struct {
        float yaw, prop, startBox;
    } cases[]{{0, 0, 0},       {44, 0, 0},      {45, 90, 90},  {135, 90, 180}, {136, 180, 180},
              {225, 180, 270}, {226, 270, 270}, {315, 270, 0}, {316, 0, 0},    {359.9f, 0, 0}};
    for (const auto& [yaw, prop, startBox] : cases) {
        EXPECT_EQ(BuildSystem::rotSnap(yaw), prop) << yaw;
        EXPECT_EQ(BuildCanvasController::SpawnYaw(yaw), startBox) << yaw;
    }
}

TEST_F(Placement, ABlockGoesOnTheAimedFaceAlsoInAResizedWindow) {
    Edit(Course().Floor(1, Blocks::Stone).Start({9, 9, 9}));
    AddOn({0, 0, 0});
    window->size = {800, 900};
    // After the resize the view runs along x and meets the side face of the first block at 0.5, so
    // the new block fills (1, 0, 0).
    LookFrom({5, 0.3f, 0.3f}, {0.5f, 0.3f, 0.3f});
    Tap(Key::MouseLeft);
    EXPECT_THAT(PlacesOf("Plain"), ElementsAre(Vec3(0, 1, 0), Vec3(1, 0, 0)));
    EXPECT_EQ(Status(), "needsTestingAddedBlock");

    // This looks up into the empty sky, where a click must place nothing.
    LookFrom({5, 5, 5}, {5, 9, 0});
    Tap(Key::MouseLeft);
    Remove({1, 0, 0});
    EXPECT_THAT(PlacesOf("Plain"), ElementsAre(Vec3(0, 1, 0)));
    EXPECT_EQ(Status(), "needsTestingRemovedBlock");
}

TEST_F(Placement, TheStartBoxStaysAndKeepsItsCell) {
    Edit(Course().Floor(1, Blocks::Stone));
    Remove({0, 1, 0});
    // The eye is inside the start box's own cell and looks at the floor below. A block placed
    // there would share the cell, so the click is refused and the map's status stays as it was.
    LookFrom({0, 1.2f, 0}, {0, 0, 0.1f});
    Tap(Key::MouseLeft);
    EXPECT_TRUE(Visible("StartBox"));
    EXPECT_FALSE(Visible("Plain"));
    EXPECT_EQ(Status(), "notTested");
}

TEST_F(Placement, LimitsCountWhatWasLoadedAndSayWhenTheyAreReached) {
    // The room is how many of three attempts succeed. Portals of a kind stop at 2 and checkpoints
    // at 100, counting loaded ones: 99 leaves room for 1. A map loaded with 3 portals keeps them
    // but takes no more.
    const struct {
        const char* item;
        int block, loaded, room;
    } cases[]{{"Portal1", Blocks::Portal1, 0, 2}, {"Portal5", Blocks::Portal5, 1, 1},
              {"Portal3", Blocks::Portal3, 3, 0}, {"Checkpoint", Blocks::Checkpoint, 99, 1},
              {"Finish", Blocks::Finish, 200, 3}, {"Lava", Blocks::Lava, 200, 3}};
    for (const auto& [item, block, loaded, room] : cases) {
        SCOPED_TRACE(item);
        Edit(Course().Floor(4).Gap(5).Floor(loaded, block));
        Choose(item);
        for (int z = 1; z <= 3; ++z) AddOn({0, 0, z});
        EXPECT_THAT(PlacesOf(item), SizeIs(loaded + room));
        EXPECT_EQ(Visible("LimitBanner"), room < 3);
        Advance(2s);
        EXPECT_FALSE(Visible("LimitBanner"));
        // With no room nothing was placed that could be taken away again, and with room for all
        // three nothing was refused.
        if (room == 0 || room == 3) continue;

        // Removing one must free its place in the count, so the third cell, refused before, now
        // takes the item.
        Remove({0, 1, 1});
        AddOn({0, 0, 3});
        EXPECT_THAT(PlacesOf(item), AllOf(SizeIs(loaded + room), Contains(Vec3(0, 1, 3))));
    }
}

TEST_F(Placement, EveryItemHasAPictureAndCanBePlacedAndRemoved) {
    Edit(Course().Floor(1).Start({9, 9, 9}));
    Tap(Key::Space);
    Screenshot("palette");
    std::vector<std::string> names;
    for (const auto* entry : FindAll<BlocksCanvasItem>()) {
        names.push_back(entry->item.prefab->name);
        EXPECT_THAT(entry->item.sprite->Pixels().rgba, Contains(255)) << names.back();
    }
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 5),
                ElementsAre("Finish", "Lava", "Acid", "Checkpoint", "Plain"));
    EXPECT_EQ(FindAllNamed("typeDeath").size(), 2 + 1) << "Lava, acid and the legend";
    const Object& picture = Shown("ItemPlain").Child("Picture");
    // Equal sizes in pixels mean that the picture is shown without scaling.
    EXPECT_EQ(Vec2(picture.Require<Image>().sprite->Pixels().size),
              picture.Require<Widget>().Bounds().Extent() * Canvas::PixelsPerUnit())
        << "A block's picture is drawn at the size at which the palette shows it";
    EXPECT_THAT(Ringed<BlocksCanvasItem>(), ElementsAre("ItemPlain"));
    Tap(Key::Escape);
    Choose("Lava");
    Tap(Key::Space);
    EXPECT_THAT(Ringed<BlocksCanvasItem>(), ElementsAre("ItemLava"));
    Tap(Key::Escape);

    for (const std::string& name : names) {
        Choose(name);
        AddOn({0, 0, 0});
        // Two buildable objects were there before, so three show that the item was placed and two
        // that it went again.
        ASSERT_THAT(FindAllWithTag(buildableTag), SizeIs(3)) << name;
        // Items differ in shape, so the aim is at the middle of a collider of the newest one, not
        // at its cell.
        const Object& body = FindAllWithTag(buildableTag).back()->GetInTree<Collider>().back()->Owner();
        const Vec3 middle = body.Require<Collider>().WorldBounds().Center();
        LookFrom(middle + Vec3(0.01f, 5, 0), middle);
        Tap(Key::MouseRight);
        ASSERT_THAT(FindAllWithTag(buildableTag), SizeIs(2)) << name;
    }
}

TEST_F(Placement, PropsFaceTheCameraAndWallsShareACellOnlyFacingDifferentWays) {
    Edit(Course().Floor(1).Start({9, 9, 9}));
    Choose(PropId::WallPanel);
    // The yaws snap to 90, 0 and 0, and a prop is turned half round to face the camera, which
    // gives 270, 180 and 180. The third panel repeats the second in the same cell and is refused.
    for (float yaw : {100, 10, 320}) {
        LookFrom(Vec3(0, 5, 0) - Yaw(yaw) * Axis::forward * 0.3f, {0, 0.5f, 0});
        Tap(Key::MouseLeft);
    }
    std::vector<double> yaws;
    for (const auto* prop : FindAll<Props::Prop>()) yaws.push_back(prop->GetPropData().ry);
    EXPECT_THAT(yaws, ElementsAre(270, 180));
    // The key joins the item, its cell and its yaw.
    EXPECT_TRUE(Logged("propkey: WallPanel_0.00-1.00-0.00-270"));
}

TEST_F(Placement, AChosenColourServesLaterPropsUntilTheEditorIsOpenedAgain) {
    const auto colorsOfNewest = [] { return FindAll<Props::Prop>().back()->colorIds; };
    const auto name = [](Paint::Id paint) { return fmt::format("Color{}", int{paint}); };
    Edit(Course().Floor(5));
    EXPECT_FALSE(Visible("btnColor0"));
    Choose(PropId::WallPanel);
    EXPECT_TRUE(Visible("btnColor1") && !Visible("btnColor2"));
    AddOn({0, 0, 1});
    Tap(Key::Digit1);
    EXPECT_THAT(Ringed<ColorsCanvasItem>(), ElementsAre(name(Paint::Blue)));
    Screenshot("colours");
    Click(name(Paint::Red));
    Step();
    // The choice of red must not repaint the panel that was already placed.
    EXPECT_THAT(colorsOfNewest(), ElementsAre(Paint::Blue, Paint::White));
    Tap(Key::Digit2);
    EXPECT_THAT(Ringed<ColorsCanvasItem>(), ElementsAre(name(Paint::White)));
    Tap(Key::Escape);

    Choose(PropId::Ramp);
    AddOn({0, 0, 3});
    // A different kind of prop takes over the red as its first colour; the second was never
    // changed.
    EXPECT_THAT(colorsOfNewest(), ElementsAre(Paint::Red, Paint::White));
    Choose("Stone");
    EXPECT_FALSE(Visible("btnColor0"));

    // Opening the editor anew brings back blue.
    Edit(Course().Floor(5));
    Choose(PropId::Ramp);
    AddOn({0, 0, 3});
    EXPECT_THAT(colorsOfNewest(), ElementsAre(Paint::Blue, Paint::White));
}
