/*
 * Draws small scenes and reads the pixels back to compare their colours within a tolerance.
 * Rendering launches the engine and sets up one camera; Cube fills the scene, Look takes a small
 * picture through that camera, and Screenshot takes what the window shows. Other tests look at the
 * lists behind the picture: batches, the index of visible renderers compared with a plain check,
 * and how often a texture makes its pixels. The shapes of MeshBuilder are checked by their volume,
 * without drawing.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPreview.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/WorldLabel.h"
#include "support/CraftedMaps.h"
#include "support/EngineTest.h"

namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
const Size small(160, 90);

// The four channels count together as one distance: a single channel that is off by 0.03 passes,
// but two of them make 0.042 and fail.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vec4(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a)) < 0.04f;
}

// With even sides there is no exact middle, and this takes the pixel right of and below it: (80,
// 45) in a small picture.
Color Middle(const Picture& picture) { return picture.At(picture.size.x / 2, picture.size.y / 2); }

/// `paint` gives the colour of each pixel, counted from the top left.
Picture Painted(Size size, const std::function<Color(int x, int y)>& paint) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const VertexColor bytes(paint(x, y));
            // Rows follow each other from the top, four bytes to a pixel: (3, 2) in a picture 16
            // wide starts at byte 4 * (2 * 16 + 3) = 140.
            std::ranges::copy(std::array{bytes.r, bytes.g, bytes.b, bytes.a}, &picture.rgba[4 * (y * size.x + x)]);
        }
    return picture;
}

int CountOf(const Picture& picture, Color color) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) count += testing::Value(picture.At(x, y), LooksLike(color));
    return count;
}

class Rendering : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        // Made here and not in an initialiser, as those run before Launch.
        camera = Object::Create("Camera").Add<Camera>();
    }

    // Unlit unless asked otherwise, so the pixels show the very colour that was given.
    MeshRenderer& Cube(Vec3 position, Color color, SharedMaterial material = Material::Unlit()) {
        Object& object = Object::Create("Cube");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(cube, std::move(material), color);
    }

    Picture Look() { return camera->Render(small); }

    const SharedMesh cube = MeshBuilder().Box({}, Vec3(1)).Build();
    Ref<Camera> camera;
};

TEST_F(Rendering, WhatARayPointsAtIsDrawnAtItsPixel) {
    camera->Owner().SetPosition({1000, -40, 7});
    camera->Owner().SetRotation(Euler(20, 130, 0));
    // Rays count y from the bottom and pictures from the top. Height 600 of 720 is therefore row
    // 120, and the viewport's (0.1, 0.25) is column 128 and row 540.
    Cube(camera->ScreenRay({1100, 600}).At(20), red);
    Cube(camera->ViewportRay({0.1f, 0.25f}).At(20), green);

    const Picture screen = Screenshot();
    EXPECT_THAT(screen.At(1100, 120), LooksLike(red));
    EXPECT_THAT(screen.At(128, 540), LooksLike(green));
    // A mirrored view could still match its own rays, so this pins the right half of the screen to
    // the camera's right.
    EXPECT_GT(glm::dot(camera->ScreenRay({1100, 600}).direction, camera->Owner().Right()), 0);
}

TEST_F(Rendering, RenderersOfOneMeshShareABatchAndKeepTheirColours) {
    for (const auto& [x, color] : {std::pair(-2.f, red), {0.f, green}, {2.f, blue}}) Cube({x, 0, 5}, color);

    // The colours differ, so one batch means that they are kept for each instance and do not split
    // it.
    EXPECT_THAT(ListFrame().scene->world.opaque, testing::SizeIs(1));
    for (const Color color : {red, green, blue}) EXPECT_GT(CountOf(Look(), color), 100);
}

TEST_F(Rendering, SeeThroughThingsBlendFromBackToFrontAndGlowsAdd) {
    const auto glass = Material::Make({.blend = Material::Blend::SeeThrough, .lit = false});
    // Made front first, so that drawing in the order of creation would give a wrong mixture. Over
    // blue, half green gives (0, 0.5, 0.5), and half red on that gives (0.5, 0.25, 0.25).
    Cube({0, 0, 3}, red.WithAlpha(0.5f), glass);
    Cube({0, 0, 9}, blue);
    Cube({0, 0, 6}, green.WithAlpha(0.5f), glass);
    // Behind the solid blue cube, which must hide it even though see-through things are mixed in
    // afterwards.
    Cube({0, 0, 12}, red, glass);
    EXPECT_THAT(Middle(Look()), LooksLike(Color{0.5f, 0.25f, 0.25f}));

    Cube({0, 0, 1.5f}, blue.WithAlpha(0.25f), Material::Glow());  // Both of its sides shine.
    // Two sides of a quarter each add 0.5 to the blue of 0.25 and leave the other channels alone.
    EXPECT_THAT(Middle(Look()), LooksLike(Color{0.5f, 0.25f, 0.75f}));
}

TEST_F(Rendering, TheFarPlaneHidesInTheFog) {
    // Taken while the scene is empty, as the colour that the distant wall has to fade into.
    const Color sky = Middle(Look());
    Object& wall = Cube({0, 0, camera->farPlane * 0.4f}, red).Owner();
    wall.SetLocalScale({5, 5, 1});
    EXPECT_THAT(Middle(Look()), LooksLike(red));

    // Still nearer than the far plane, so the wall vanishes by its colour and not by being cut
    // off. Things that come into range then do not pop into view.
    wall.SetPosition({0, 0, camera->farPlane - 1});
    EXPECT_THAT(Middle(Look()), LooksLike(sky));
}

TEST_F(Rendering, WhatIsHeldShowsInFrontOfAWallThatItIsInside) {
    Cube({0, 0, 0.8f}, blue);
    // Lies wholly behind the blue cube, which ends at 1.3 while this one begins at 1.5. By depth
    // alone it would be hidden.
    MeshRenderer& hand = Cube({0, 0, 2}, red);
    hand.held = true;
    EXPECT_THAT(Middle(Look()), LooksLike(red));
}

TEST_F(Rendering, AnAtlasTileNeverShowsItsNeighbours) {
    // Its rows below the second are empty, as the last rows of an atlas with room to spare are.
    const Picture atlas = Painted(Size(256), [](int x, int y) {
        // One green tile, second from the left in the second row, among red ones. Any blending
        // across its border shows as a tint of red or as a loss of alpha.
        return y / 16 > 1 ? Color::Clear() : x / 16 == 1 && y / 16 == 1 ? green : red;
    });
    const auto material = Material::Make({.texture = Texture::From(atlas), .lit = false, .atlasTiles = 16});
    // Texture coordinates count from the bottom, so the second of 16 rows from the top spans 14/16
    // to 15/16.
    const SharedMesh block =
        MeshBuilder().Mapped({{1 / 16.f, 14 / 16.f}, {2 / 16.f, 15 / 16.f}}).Box({}, Vec3(1)).Build();
    // A floor that runs into the distance shows the tile at many sizes, down to those where
    // smaller versions of the atlas are used.
    for (int z = 0; z < 35; ++z)
        for (int x = -3; x <= 3; ++x) Cube(Vec3(x, -1, z), {}, material).SetMesh(block);

    for (const int level : {Quality::lowest, Quality::highest}) {
        Quality::SetLevel(level);
        const Picture screen = Screenshot();
        // From just below the horizon at 360 down to the bottom edge, in a strip around the middle
        // that the floor covers.
        for (int y = 372; y < 720; y += 2)
            for (int x = 610; x < 670; ++x) ASSERT_THAT(screen.At(x, y), LooksLike(green)) << x << ", " << y;
    }
}

TEST_F(Rendering, APictureFarAwayShowsTheMeanOfItsPixels) {
    // Sides that halve evenly all the way, and odd ones, which make most smaller versions from an uneven size.
    for (const Size& size : {Size(64, 32), Size(45, 27)}) {
        // Red in every other column, blue in every other row.
        const Picture stripes = Painted(size, [](int x, int y) { return Color(x % 2, 0, y % 2); });
        Object& cube = Cube({0, 0, 12}, {}, Material::Make({.texture = Texture::From(stripes), .lit = false})).Owner();

        for (const int level : {Quality::lowest, Quality::highest}) {
            Quality::SetLevel(level);
            EXPECT_THAT(Middle(Look()), LooksLike(Color{0.5f, 0, 0.5f})) << size.x << ", " << level;
        }
        // Otherwise the next size would be drawn in the same place as this one.
        cube.DestroyNow();
    }
}

TEST_F(Rendering, OnceDrawnATextureKeepsOnlyThePixelsThatCannotBeMadeAgain) {
    const auto filled = [](Color color) { return Painted(Size(8, 4), [color](int, int) { return color; }); };
    int makings = 0;
    // The comma counts the making and then returns the picture.
    const Sprite made = Texture::Lazy("Made", [&] { return ++makings, filled(red); });
    const Sprite given = Texture::From(filled(green));
    const Sprite broken = Texture::Lazy("Broken", []() -> Picture { throw std::runtime_error("A broken picture"); });
    AllowError("A broken picture");
    for (const auto& [x, sprite] : {std::pair(-2.f, made), {0.f, given}, {2.f, broken}})
        Cube({x, 0, 5}, {}, Material::Make({.texture = sprite, .lit = false}));

    // The second look must find the texture still there without another making.
    for (int look = 0; look < 2; ++look) {
        EXPECT_GT(CountOf(Look(), red), 100);
        EXPECT_GT(CountOf(Look(), green), 100);
    }
    EXPECT_EQ(made->PixelSize(), Size(8, 4));
    EXPECT_EQ(makings, 1);
    // Each such read makes the picture again, which takes the count from 1 to 3. The plain read
    // after it makes the fourth.
    for (int read = 0; read < 2; ++read) EXPECT_THAT(made->PixelsOnce().At(1, 1), LooksLike(red));
    EXPECT_EQ(makings, 3) << "Pixels read once are made for the reader and not kept";
    EXPECT_THAT(made->Pixels().At(1, 1), LooksLike(red));
    EXPECT_EQ(makings, 4);
    // This one came as finished pixels with nothing to make them from, so they have to outlast the
    // drawing.
    EXPECT_THAT(given->Pixels().At(1, 1), LooksLike(green));
    // A picture that fails to be made leaves a single pixel in its place, and its error is logged
    // once, not at each look.
    EXPECT_EQ(broken->PixelSize(), Size(1));
    EXPECT_EQ(std::ranges::count_if(log, [](const Log::Entry& entry) { return entry.text == "A broken picture"; }), 1);

    made->Replace(filled(blue));  // A replacement is not what the texture makes, so it stays once drawn.
    EXPECT_GT(CountOf(Look(), blue), 100);
    EXPECT_THAT(made->Pixels().At(1, 1), LooksLike(blue));
    EXPECT_EQ(makings, 4);
}

TEST_F(Rendering, TheWindowShowsTheCameraThatIsOnAndOneThatIsOffStillTakesPictures) {
    Cube({0, 0, 3}, red);
    Cube({0, 0, -3}, green);
    Camera& rear = Object::Create("Rear").Add<Camera>();
    // Turned about, it sees the green cube behind the first camera, so the middle pixel tells
    // which of the two was used.
    rear.Owner().SetRotation(Yaw(180));
    camera->SetEnabled(false);

    EXPECT_THAT(Middle(Screenshot()), LooksLike(green));
    EXPECT_THAT(Middle(Look()), LooksLike(red));
    rear.SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Rendering, TheIndexFindsExactlyWhatIsInViewWhileThingsComeMoveAndGo) {
    const auto somewhere = [] {
        return Vec3(Random::Range(-150.f, 150.f), Random::Range(-150.f, 150.f), Random::Range(-150.f, 150.f));
    };
    std::vector<Ref<MeshRenderer>> all(3000);
    for (int round = 0; round < 12; ++round) {
        for (Ref<MeshRenderer>& each : all) {
            // A reference turns empty once its object is destroyed, and the next round puts a new
            // cube in its place.
            if (!each) each = Cube(somewhere(), red);
            // 0 moves a thing and then destroys it, 1 moves it, 2 moves and switches it, 3
            // switches it and 4 resizes it; the rest stay as they are. Several changes thus reach
            // the index between two queries.
            const int fate = Random::Range(0, 12);
            if (fate < 3) each->Owner().SetPosition(somewhere());
            if (fate == 2 || fate == 3) each->SetEnabled(!each->IsEnabled());
            if (fate == 4) each->Owner().SetLocalScale(Vec3(Random::Range(1.f, 30.f)));
            if (fate == 0) each->Owner().DestroyNow();
        }

        // Looks from within the cloud in a random direction, by turns with a short and a long
        // reach.
        const Frustum frustum(somewhere() / 2.f, Euler(somewhere()), 70, 1.7f, round % 2 ? 70 : 400);
        std::vector<Renderer*> expected, found = RenderIndex::Get().Visible(frustum);
        for (const Ref<MeshRenderer>& each : all)
            if (each && each->IsEnabled() &&
                frustum.Sees(each->Owner().Position(), glm::length(each->Owner().Scale()) / 2))
                expected.push_back(each.Get());
        // The index promises no order, so both lists are sorted before they are compared.
        std::ranges::sort(expected);
        std::ranges::sort(found);
        // Keeps the comparison from passing just because nothing was in view.
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(found, expected);
    }
}

TEST_F(Rendering, NoChoiceOfCellsSlowsTheIndex) {
    const std::vector<glm::ivec3> crafted = CraftedMaps::CellsInOneBucket(16'000);
    std::vector<glm::ivec3> honest;
    for (int i = 0; i < std::ssize(crafted); ++i) honest.emplace_back(i % 100, i / 100, 0);

    const Frustum frustum(Vec3(12, 12, 0), Quat(), 70, 1.7f, 100);
    const auto filing = [&](const std::vector<glm::ivec3>& cells) {
        std::vector<Object*> cubes;
        constexpr float cellSize = 24;
        // Puts one cube in the middle of each cell, so cell (0, 0, 0) has its cube at (12, 12,
        // 12), right in front of the frustum.
        for (glm::ivec3 cell : cells) cubes.push_back(&Cube((Vec3(cell) + 0.5f) * cellSize, red).Owner());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(RenderIndex::Get().Visible(frustum), testing::Not(testing::IsEmpty()));
        const auto took = std::chrono::steady_clock::now() - start;
        for (Object* cube : cubes) cube->DestroyNow();
        return took;
    };
    const auto expected = filing(honest);
    EXPECT_LT(filing(crafted), 3 * expected + 20ms);
}

TEST_F(Rendering, ALabelFollowsItsText) {
    Object& sign = Object::Create("Sign");
    sign.SetPosition({0, 0, 2});
    auto& label = sign.Add<WorldLabel>("I", TextStyle{.size = 40, .color = red, .weight = 900}, 1);
    const int one = CountOf(Look(), red);
    label.text = "I I I";

    // Without this, a label that draws nothing would pass the comparison below with 0 against 0.
    EXPECT_GT(one, 20);
    EXPECT_NEAR(CountOf(Look(), red), 3 * one, one);
}

TEST_F(Rendering, ABurstOfParticlesPlaysEachTimeItIsShown) {
    Object& burst = Object::Create("Burst");
    burst.SetPosition({0, -1, 3});
    // No variety in colour, so that the particles can be counted as plain red.
    burst.Add<ParticleRenderer>(Particles{.looping = false, .startColor = red, .colorVariety = 0, .size = 0.3f});
    for (int play = 0; play < 2; ++play) {
        burst.SetActive(true);
        Advance(0.5s);
        EXPECT_GT(CountOf(Look(), red), 20);
        Advance(1.1s);
        // After 1.6 seconds the burst is over. Switching the object off and on has to start it
        // anew in the second round.
        EXPECT_EQ(CountOf(Look(), red), 0);
        burst.SetActive(false);
    }
}

TEST_F(Rendering, APreviewShowsAWholeTemplateOnNothing) {
    // Stands in the world where the template has its origin, and must not get into the preview.
    Cube({}, blue);
    const Object& tower = Object::Template("Tower", nullptr, [this](Object& root) {
        root.Add<MeshRenderer>(cube, Material::Unlit(), red);
        Object& top = root.AddChild("Top");
        top.SetLocalPosition({0, 2, 0});
        top.Add<MeshRenderer>(cube, Material::Unlit(), green);
    });

    const Picture preview = RenderPreview(tower, Size(64));
    EXPECT_THAT(preview.At(32, 10), LooksLike(green));
    EXPECT_THAT(preview.At(32, 52), LooksLike(red));
    // The background stays fully transparent beside the tower.
    EXPECT_EQ(preview.At(2, 32).a, 0);
    EXPECT_EQ(CountOf(preview, blue), 0);
}

TEST(MeshBuilder, EveryShapeIsClosedAndFacesOutward) {
    const float pi = glm::pi<float>();
    // The third value is the volume. The bevelled cube of 8 loses 0.384 along its twelve edges and
    // 0.053 at its corners; the wedge is half of 1 * 2 * 3, doubled by its frame.
    const std::tuple<const char*, SharedMesh, float> shapes[]{
        {"box", MeshBuilder().Box({5, 6, 7}, {1, 2, 3}).Build(), 6},
        {"bevelled", MeshBuilder().BevelledBox({5, 6, 7}, Vec3(2), 0.2f).Build(), 7.56f},
        {"wedge", MeshBuilder().Frame({5, 6, 7}, Euler(10, 20, 30), {2, 1, 1}).Wedge({}, {1, 2, 3}).Build(), 6},
        {"cylinder", MeshBuilder().Cylinder({5, 6, 7}, 1, 2, 64).Build(), 2 * pi},
        {"cone", MeshBuilder().Cone({5, 6, 7}, 1, 3, 64).Build(), pi},
        {"sphere", MeshBuilder().Sphere({5, 6, 7}, 1, 64).Build(), 4 * pi / 3},
        {"ring", MeshBuilder().Ring({5, 6, 7}, 2, 0.5f, 64).Build(), 8.16f}};
    for (const auto& [name, shape, expectedVolume] : shapes) {
        const auto mesh = shape->GetData();
        float volume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices[mesh->indices[i + k]]; };
            const Vec3 a = corner(0).position, outward = glm::cross(corner(1).position - a, corner(2).position - a);
            ASSERT_GT(glm::dot(outward, corner(0).normal), 0) << name;
            // The signed volume between a triangle and the origin. Summed over a closed shape
            // these leave what is inside, wherever it stands; a hole would spoil the sum, since
            // the shapes are away from the origin. Half of a box side at x = 5.5 with edges 2 and
            // 3 adds 5.5 * 6 / 6 = 5.5.
            volume += glm::dot(a, outward) / 6;
        }
        EXPECT_NEAR(volume, expectedVolume, 0.04f) << name;
    }
    // Index 2 points past the two vertices.
    EXPECT_THROW(Mesh({{}, {}}, {0, 1, 2}), std::invalid_argument);
}

}  // namespace
