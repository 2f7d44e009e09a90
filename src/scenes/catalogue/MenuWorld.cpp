/*
 * Builds the scenery behind the menu: a small course of floating islands, a runner that leaps
 * along it without end, and a camera on a pivot. Showpiece collects blocks in a list and turns
 * them into meshes in Finish, while props and portals are copied into the scene at once. The
 * course and the runner are tied together by the route table, whose cells must have blocks under
 * them. No input or physics is involved: the runner's place is computed from the clock alone.
 */
#include "engine/render/Camera.h"
#include "game/catalogue/RotateMenuCamera.h"
#include "game/maps/MapMesher.h"
#include "game/maps/Prop.h"
#include "scenes/catalogue/MenuParts.h"
#include "scenes/maps/BlockTemplates.h"
#include "scenes/maps/Catalogue.h"
#include "scenes/player/Figure.h"

using Kestro::BuildSystem::MapMesher;
using Kestro::BuildSystem::MapMeshType;

namespace {

using Cell = glm::ivec3;

/// A course to look at, not to play: a few merged meshes without colliders, and no business with the active map.
class Showpiece {
public:
    // Only records the block; nothing is visible until Finish has meshed the list.
    void Block(Cell at, int block) { blocks.push_back({double(at.x), double(at.y), double(at.z), block}); }

    // Both corners are included, so equal corners give one block. Each coordinate of `from` must
    // not exceed that of `to`, or the box stays empty.
    void Box(Cell from, Cell to, int block) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) Block({x, y, z}, block);
    }

    /// Round, and tapering downward.
    void Island(Cell top, int radius, int surface, int below = Blocks::Dirt) {
        for (int depth = 0; depth <= radius; ++depth) {
            // The radius shrinks faster with each layer. For radius 2 the reach is 2.5, then 1.78,
            // then 0.34, which gives layers of 21, 9 and 1 blocks. For radius 3 the deepest layer
            // has a negative reach and stays empty.
            const float reach = radius + 0.5f - depth * (depth + 1) * 0.36f;
            for (int x = -radius; x <= radius; ++x)
                for (int z = -radius; z <= radius; ++z)
                    if (std::hypot(x, z) <= reach)
                        Block(top + Cell(x, -depth, z), depth == 0 ? surface : depth == 1 ? below : Blocks::Stone);
        }
    }

    void Prop(const char* id, Cell at, float yaw = 0) {
        catalogue->GetPropById(id)
            ->Copy(at, Yaw(yaw), &root)
            .Require<Kestro::BuildSystem::Props::Prop>()
            .SetPropData(id, PropRecord(id, at).c);
    }

    /// Portals are part of no merged mesh.
    void Portal(Cell at) { catalogue->Blocks[Blocks::Portal1].prefab->Copy(at, {}, &root); }

    // Call it once, after the last block: later blocks would be in no mesh, and a second call
    // would add the meshes again. Each pass reads the same full list and picks out one mesh type,
    // and only the transparent one gets the see-through material.
    void Finish() {
        MapMesher mesher(*catalogue, blocks, 1000);
        for (const MapMeshType type : {MapMeshType::Opaque, MapMeshType::Zemin, MapMeshType::Transparent})
            root.AddChild("Blocks").Add<MeshRenderer>(
                mesher.GenerateMapMesh(blocks, type),
                type == MapMeshType::Transparent ? SeeThroughBlockMaterial() : BlockMaterial());
    }

private:
    // The scene object is held by reference, so the course stays when the Showpiece that built it
    // goes out of scope.
    Object& root = Object::Create("Showpiece");
    Asset<Kestro::BuildSystem::TypesConfig::MapItemsConfigSO> catalogue;
    std::vector<MapMesher::BlockData> blocks;
};

/// The blocks that the runner lands on, from the portal to the finish.
const Cell route[]{{-9, 0, 0}, {-6, 0, -1}, {-4, 1, -2}, {-2, 1, -3}, {0, 1, -2},
                   {3, 1, -2}, {5, 2, -2},  {7, 3, 0},   {9, 3, 2}};

// Every cell of the route needs a block here. The first two lie on the grass island, the others on
// the single blocks and boxes, so moving either side means moving the other, or the runner lands
// on air.
void BuildCourse() {
    Showpiece course;
    course.Island({-8, 0, 0}, 2, Blocks::Grass);
    course.Portal({-9, 1, 0});
    course.Prop(PropId::Tree, {-7, 1, 2});
    course.Prop(PropId::Flowers, {-8, 1, -2});

    course.Block(route[2], Blocks::Red);
    course.Block(route[3], Blocks::Yellow);
    course.Box({0, 1, -3}, {0, 1, -1}, Blocks::Checkpoint);
    // The lava fills x = 1 and 2, between the checkpoint at x = 0 and the brick at x = 3, so the
    // leap from route[4] to route[5] passes over it.
    course.Box({1, 1, -3}, {2, 1, -1}, Blocks::Lava);
    course.Box({3, 1, -3}, {3, 1, -1}, Blocks::Brick);
    course.Box({0, 0, -3}, {3, 0, -1}, Blocks::Brick);
    course.Prop(PropId::Torch, {3, 2, -1});
    course.Block(route[6], Blocks::Purple);

    // The island's surface is at y = 2, so that the finish blocks at y = 3 rest on it.
    course.Island({9, 2, 2}, 2, Blocks::Grass);
    course.Block(route[7], Blocks::Teal);
    course.Box({8, 3, 1}, {10, 3, 3}, Blocks::Finish);
    course.Prop(PropId::Flag, {10, 4, 3});

    // Scenery.
    course.Island({-4, 0, 16}, 3, Blocks::Snow, Blocks::Ice);
    course.Prop(PropId::Pine, {-5, 1, 16});
    course.Prop(PropId::Pine, {-3, 1, 17});
    course.Island({20, -5, 14}, 3, Blocks::Sand, Blocks::Sandstone);
    course.Prop(PropId::Cactus, {20, -4, 14});
    course.Island({3, -10, 4}, 2, Blocks::Grass);
    course.Prop(PropId::Mushroom, {3, -9, 4});
    course.Finish();
}

/// Leaps along the route, over and over.
class Leaper : public Component {
    void Update() override {
        constexpr float secondsPerLeap = 0.75f, leapHeight = 1.1f;
        constexpr int leaps = std::size(route) - 1;
        // Nine cells make eight leaps, and the cycle has one more unit for a rest on the finish: 9
        // times 0.75 gives 6.75 seconds. At progress 8.4 the leap is held at 7 and t at 1, so the
        // runner stands on the last cell. The scale below is full from 0.25 to 8.75, and its floor
        // of 0.01 keeps it from reaching zero.
        const float progress = std::fmod(Time::Now() / secondsPerLeap, leaps + 1);
        const int leap = std::min(static_cast<int>(progress), leaps - 1);
        const float t = std::min(progress - leap, 1.f);
        const Vec3 from = route[leap], way = Vec3(route[leap + 1]) - from;

        // A straight line plus a parabola: 4t(1 - t) is 0 at both ends and 1 halfway, so the
        // runner peaks 1.1 above the line. The constant 0.5 lifts it from the middle of the cell
        // to the top of the block.
        Owner().SetPosition(from + way * t + Axis::up * (0.5f + 4 * leapHeight * t * (1 - t)));
        // Height is left out of the direction to keep the runner upright. This needs a sideways
        // step between neighbouring cells, which a purely vertical leap would not give.
        Owner().SetRotation(LookRotation({way.x, 0, way.z}));
        // It swells out of the portal, and shrinks away on the finish.
        Owner().SetLocalScale(Vec3(std::clamp(4 * std::min(progress, leaps + 1 - progress), 0.01f, 1.f)));
    }
};

void BuildRunner() {
    Object& runner = Object::Create("MenuRunner");
    const Figure figure = BuildFigure(runner);
    figure.body.material = RunnerSkins().front();
    figure.animator.SetBool("isRunning", true);
    figure.animator.SetFloat("speed", 0.6f);
    runner.Add<Leaper>();
}

/// Opens the lens in a narrow window, so that the whole course stays in view.
class KeepWidth : public Component {
    void Update() override {
        constexpr float widescreenFieldOfView = 42;
        auto& camera = Owner().Require<Camera>();
        // At 16:9 or wider the factor is 1 and the angle stays at 42 degrees. At 4:3 it is 1.33,
        // and the vertical angle grows to about 54 degrees, which keeps the horizontal view as
        // wide as before. The factor applies to the tangent, since the visible size grows with
        // that and not with the angle.
        const float taller = std::max(16.f / 9 / camera.Aspect(), 1.f);
        camera.fieldOfView = 2 * glm::degrees(std::atan(taller * std::tan(glm::radians(widescreenFieldOfView / 2))));
    }
};

void BuildCamera() {
    Object& pivot = Object::Create("MenuCameraPivot");
    pivot.SetPosition({0, 1.5f, 0});
    pivot.SetRotation(Yaw(8));
    pivot.Add<RotateMenuCamera>();

    // It looks past the course, which then stands clear of the buttons and above the strip.
    Object& eye = pivot.AddChild("MenuCamera");
    // The position is relative to the pivot, so turning the pivot swings the eye round the course
    // at a constant distance.
    eye.SetLocalPosition({0, 9, -31});
    eye.SetLocalRotation(Euler(19, -13, 0));
    eye.Add<Camera>().farPlane = 130;
    eye.Add<KeepWidth>();
}

}  // namespace

void BuildMenuWorld() {
    BuildCourse();
    BuildRunner();
    BuildCamera();
}
