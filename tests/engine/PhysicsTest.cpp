/*
 * Builds small worlds of colliders and checks how characters, casts, overlaps, triggers and rigid
 * bodies behave in them, against numbers that follow from the sizes of the shapes. Walker and
 * Glider move in FixedUpdate, so a test sets a velocity and lets Step or Advance run them, while
 * Ear writes down trigger events until News takes them. The tests of Solids run twice, with mesh
 * blocks and with box blocks, and must meet the same numbers both times. The grid is timed on two
 * sets of cells and compared with a plain check of each collider.
 */
#include "engine/physics/Physics.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Convex.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/Mesh.h"
#include "support/CraftedMaps.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Made { OfMeshes, OfBoxes };

/// As a map's chunks are: in the world's coordinates.
SharedMesh BoxMesh(Vec3 center, Vec3 size) {
    std::vector<Vertex> vertices;
    std::vector<Mesh::Index> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            // u takes the sign of the side as well, so that the cross product of u and v is `out`
            // on both sides of an axis. The corners then run counterclockwise seen from outside,
            // and both triangles of a face look outward.
            Vec3 out(0), u(0), v(0);
            out[axis] = u[(axis + 1) % 3] = side;
            v[(axis + 2) % 3] = 1;
            // Comes before the corners are added, while the vertex count is still the index of
            // this face's first corner.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
            for (const Vec3& corner : {-u - v, u - v, u + v, v - u})
                vertices.push_back({center + (out + corner) * size / 2.f});
        }
    }
    return Mesh::Make(vertices, indices);
}

Object& Place(std::string name, Vec3 position) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

// A box gets its place from its object, but a mesh carries the place in its vertices and its
// object is not moved. So the position of a block's owner tells where the block is only for boxes.
Collider& Block(Made made, Vec3 center, Vec3 size = Vec3(1), std::string name = "Block") {
    if (made == Made::OfBoxes) return Place(name, center).Add<BoxCollider>(size);
    return Object::Create(name).Add<MeshCollider>(BoxMesh(center, size));
}

/// Its position is at its soles.
struct Walker : Component {
    // The body is 0.35 in radius and 1.8 high, and its centre is raised by half the height, which
    // puts the soles at the object's origin.
    static Walker& At(Vec3 position) {
        Object& object = Place("Walker", position);
        object.Add<CharacterBody>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
        return object.Add<Walker>();
    }

    CharacterBody& Body() { return Owner().Require<CharacterBody>(); }
    Vec3 Position() { return Owner().Position(); }
    void FixedUpdate() override { Body().Move(velocity * Time::fixedDelta); }

    // In units per second. The downward part keeps the walker pressed to the ground, so a test
    // that sets only x or z still walks on the floor.
    Vec3 velocity{0, -8, 0};
};

struct Glider : Component {
    explicit Glider(Vec3 velocity) : velocity(velocity) {}
    void FixedUpdate() override { Owner().StepTo(Owner().Position() + velocity * Time::fixedDelta); }
    Vec3 velocity;
};

// A trigger that records who enters ("+") and leaves ("-"), in the order of the calls. News
// empties the record, so each expectation sees just what happened since the one before.
struct Ear : TriggerListener {
    static Ear& At(Vec3 position) {
        Object& object = Place("Ear", position);
        object.Add<BoxCollider>().isTrigger = true;
        return object.Add<Ear>();
    }

    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().name);
        // Moves the listener from inside its own callback, while triggers are being reported.
        if (other.Owner().name == "Portal") Owner().SetPosition({50, 0, 0});
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().name); }
    std::vector<std::string> News() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class Solids : public EngineTest, public testing::WithParamInterface<Made> {
protected:
    // Hides the free function of the same name, so the call inside needs the `::` to reach that
    // one and not itself.
    Collider& Block(Vec3 center, Vec3 size = Vec3(1)) { return ::Block(GetParam(), center, size); }
};
INSTANTIATE_TEST_SUITE_P(Physics, Solids, testing::Values(Made::OfMeshes, Made::OfBoxes),
                         [](auto info) { return info.param == Made::OfMeshes ? "Meshes" : "Boxes"; });

TEST_P(Solids, TheCharacterNeverSnagsOnSeams) {
    // The second site is far out, where neighbouring floats lie about 0.00006 apart, so errors of
    // rounding show that would be lost near the origin.
    for (const Vec3& site : {Vec3(0), Vec3(1000, -1000, 1000)}) {
        for (int x = -7; x <= 7; ++x) {
            for (int z = -7; z <= 7; ++z) Block(site + Vec3(x, -0.5f, z));
            // Two rows make the wall 2 high, taller than the walker, so there is no edge to step
            // onto.
            for (const float y : {0.5f, 1.5f}) Block(site + Vec3(x, y, 7));
        }
        Walker& walker = Walker::At(site);

        // Headings near 0 run into the wall at z = 6.5 and must slide along it at their full sideways speed.
        for (float heading = 0; heading < 360; heading += 7.5f) {
            const Vec3 velocity = Yaw(heading) * Axis::forward * 7.f;
            // Headings toward the wall start 0.24 short of where it stops them, so that most of
            // their steps are spent sliding.
            const Vec3 start(0.13f, 0.01f, velocity.z > 0 ? 5.9f : 0.2f);
            walker.Owner().SetPosition(site + start);
            for (int step = 1; step <= 50; ++step) {
                const Vec3 before = walker.Position();
                // The body is moved directly and no frame is run, so the walker's own velocity
                // adds nothing.
                walker.Body().Move((velocity - Axis::up * 8.f) * Time::fixedDelta);
                const Vec3 at = walker.Position() - site;
                SCOPED_TRACE(fmt::format("site {} heading {} step {}", site.x, heading, step));
                ASSERT_TRUE(walker.Body().IsGrounded());
                // The walker floats 0.01 above the floor. The same gap stands before the wall: 6.5
                // less the radius 0.35 less 0.01 is the 6.14 below.
                ASSERT_NEAR(at.y, 0.01f, 0.006f);
                ASSERT_NEAR(walker.Position().x - before.x, velocity.x * Time::fixedDelta, 0.002f);
                ASSERT_NEAR(at.z, std::min(start.z + velocity.z * step * Time::fixedDelta, 6.14f), 0.01f);
            }
        }
    }
}

TEST_P(Solids, TheCharacterNeverEntersRoughGround) {
    std::vector<Vec3> blocks;
    // A closed room with floor, ceiling and walls, strewn with random blocks. Where x or z is 0 no
    // random block is put, which keeps the start at the centre free.
    for (int x = -5; x <= 5; ++x)
        for (int z = -5; z <= 5; ++z)
            for (int y = 0; y <= 5; ++y)
                if (y % 5 == 0 || std::max(x * x, z * z) == 25 || (x * z != 0 && Random::Range(0, 8) == 0))
                    Block(blocks.emplace_back(x, y, z));
    Walker& walker = Walker::At({0, 1, 0});

    for (int step = 0; step < 6000; ++step) {
        // A new random velocity every 20 steps makes 300 of them in the run, many of which push
        // into corners, floor and ceiling.
        if (step % 20 == 0)
            walker.velocity = {Random::Range(-8.f, 8.f), Random::Range(-9.f, 7.f), Random::Range(-8.f, 8.f)};
        const Vec3 before = walker.Position();
        Step();
        // Being thrown out of a block would also keep the walker outside it, so a step may cover
        // at most twice what the velocity asks.
        ASSERT_LT(glm::distance(walker.Position(), before), glm::length(walker.velocity) * Time::fixedDelta * 2);
        const Vec3 waist = walker.Position() + Vec3(0, 0.9f, 0);
        for (const Vec3& block : blocks) {
            // Distance from the block to the upright line inside the capsule, which reaches 0.9 -
            // 0.35 = 0.55 up and down from the waist; added to the block's half size that gives
            // 1.05. A waist 0.8 beside a block's centre at equal height is 0.3 from its face,
            // hence 0.05 deep.
            const float fromSpine = glm::length(glm::max(glm::abs(waist - block) - Vec3(0.5f, 1.05f, 0.5f), 0.f));
            if (fromSpine < 0.35f) FAIL() << "Step " << step << " is " << 0.35f - fromSpine << " deep in a block";
        }
    }
}

TEST_P(Solids, TheCharacterDoesNotTunnel) {
    Block({0, -0.5f, 0});
    Walker& walker = Walker::At({0, 30.3f, 0});
    // At this speed the block's whole thickness is passed in a hundredth of a second, and an
    // unstopped fall would end near -70.
    walker.velocity.y = -100;
    Advance(1s);
    EXPECT_NEAR(walker.Position().y, 0, 0.02f);
}

TEST_P(Solids, TheCharacterLeavesWhatHeIsPutInto) {
    // Leaves a room 2 high between floor and ceiling, with a wall whose face is at x = 2. The four
    // places are just under the floor, deep under it, with the head in the ceiling, and with the
    // side in the wall. Out of the wall the walker comes to 2 - 0.35 - 0.01 = 1.64.
    Block({0, -2, 0}, {9, 4, 9});
    Block({0, 4, 0}, {9, 4, 9});
    Block({3, 1, 0}, {2, 2, 9});
    Walker& walker = Walker::At({});
    for (const Vec3& put : {Vec3(0, -0.2f, 0), Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(1.9f, 0.1f, 0)}) {
        walker.Owner().SetPosition(put);
        Step(5);
        EXPECT_NEAR(walker.Position().y, 0, 0.02f) << put.y;
        EXPECT_NEAR(walker.Position().x, std::min(put.x, 1.64f), 0.02f) << put.y;
    }
}

TEST_P(Solids, CastsFindTheNearestFaceAndIgnoreWhatTheyStartIn) {
    Block({0, 0, 0});
    Collider& far = Block({0, 0, 40});
    Block({0, 0, 41});
    Place("Mist", {0, 0, 20}).Add<SphereCollider>(1).isTrigger = true;
    // Starts inside the first block, which must therefore not be hit, and a little off the axis.
    const Ray ray{{0.2f, 0.1f, 0}, Axis::forward};

    // The ray misses the centre of the mist by the root of 0.05, so it meets the sphere at 20 -
    // √0.95 = 19.025.
    EXPECT_NEAR(Physics::Raycast(ray, 100).value().distance, 19.025f, 0.001f);
    const Hit hit = Physics::Raycast(ray, 100, Physics::Triggers::Ignore).value();
    EXPECT_EQ(hit.collider, &far);
    EXPECT_EQ(hit.normal, -Axis::forward);
    EXPECT_NEAR(hit.point.z, 39.5f, 0.001f);
    EXPECT_FALSE(Physics::Raycast(ray, 39, Physics::Triggers::Ignore));
    // A sphere touches the face at 39.5 when its centre is still its radius of 0.4 away.
    EXPECT_NEAR(Physics::SphereCast(ray, 0.4f, 100, Physics::Triggers::Ignore).value().distance, 39.1f, 0.001f);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 39.45f}, 0.1f), ElementsAre(&far));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 39}, 0.1f), IsEmpty());

    far.Owner().DestroyNow();
    // The next face shows at once, with no step run after the destruction.
    EXPECT_NEAR(Physics::Raycast(ray, 100, Physics::Triggers::Ignore).value().distance, 40.5f, 0.001f);
}

using Bodies = EngineTest;

TEST_F(Bodies, TheCharacterClimbsRampsButNotSteepFaces) {
    for (const auto& [slope, climbs] : {std::pair(45.f, true), std::pair(60.f, false)}) {
        Stage([] { Block(Made::OfBoxes, {0, -0.5f, 0}, {200, 1, 200}); });
        Block(Made::OfBoxes, {0, 0, 2}, {4, 0.2f, 20}).Owner().SetRotation(Euler(-slope, 0, 0));
        Walker& walker = Walker::At({});
        walker.velocity.z = 5;
        Advance(1.5s);
        // Both slopes are walked into at the same speed for the same time. On the steep one the
        // walker has to stay low and yet count as standing.
        EXPECT_EQ(walker.Position().y > 1, climbs) << slope;
        EXPECT_TRUE(walker.Body().IsGrounded());
    }
}

TEST_F(Bodies, ARiderIsCarriedAndDrawnEvenlyThroughUnevenFrames) {
    // The deck moves by (3, 1, 0) a second and the rider, its child, walks 2 along x on top of
    // that, so it should be drawn moving by (5, 1, 0).
    Object& deck = Block(Made::OfBoxes, {0, -0.5f, 0}, {20, 1, 20}).Owner();
    deck.Add<Glider>(Vec3(3, 1, 0));
    Walker& walker = Walker::At({0, 0.01f, 0});
    walker.Owner().SetParent(&deck);
    walker.velocity.x = 2;
    Step(3);

    // Frames of uneven length do not line up with the fixed steps. Each must still move the drawn
    // rider by its own share: 0.05 seconds by 0.25 along x and 0.05 up.
    for (const double seconds : {0.004, 0.031, 0.016, 0.007, 0.05, 0.001, 0.022}) {
        const Vec3 before = walker.Owner().DrawnPosition();
        frameTime = seconds;
        Step();
        EXPECT_LT(glm::distance(walker.Owner().DrawnPosition() - before, Vec3(5, 1, 0) * float(seconds)), 0.001f);
        EXPECT_TRUE(walker.Body().IsGrounded());
    }
}

TEST_F(Bodies, TriggersReportEachPairOnce) {
    Ear& ear = Ear::At({});
    Block(Made::OfMeshes, {0, -0.9f, 0}, Vec3(1), "Mesh");
    Collider& visitor = Block(Made::OfBoxes, {-3, 0, 0}, Vec3(1), "Visitor");
    visitor.isTrigger = true;
    Step(3);
    // Three steps of touching give one entry, not three.
    EXPECT_THAT(ear.News(), ElementsAre("+Mesh"));

    // Carries the visitor from -3 to 3 within the second, right through the ear. Both are
    // triggers, and the pair is reported all the same.
    visitor.Owner().Add<Glider>(Vec3(6, 0, 0));
    Advance(1s);
    EXPECT_THAT(ear.News(), ElementsAre("+Visitor", "-Visitor"));

    Block(Made::OfBoxes, {0, 0, 0}, Vec3(1), "Portal");
    Block(Made::OfBoxes, {50, 0, 0}, Vec3(1), "Arrival");
    Step();
    EXPECT_THAT(ear.News(), ElementsAre("+Portal"));
    Step();
    // The jump took place during the last step's report, so its results come one step later, with
    // those left behind before the one newly met.
    EXPECT_THAT(ear.News(), ElementsAre("-Mesh", "-Portal", "+Arrival"));
    ear.SetActive(false);
    // Switching the ear off reports the exit straight away, without a step.
    EXPECT_THAT(ear.News(), ElementsAre("-Arrival"));
}

TEST_F(Bodies, AFrozenBodyReportsContactsAndAFreeOneCanBePushed) {
    Block(Made::OfMeshes, {0, -0.5f, 0}, {20, 1, 20}, "Floor");
    Object& statue = Place("Statue", {5, 0.4f, 0});
    // Two colliders on children belong to the one body above them, and the floor is still reported
    // once.
    statue.AddChild("Foot").Add<BoxCollider>();
    statue.AddChild("Other foot").Add<SphereCollider>();
    auto& frozen = statue.Add<RigidBody>();
    frozen.frozen = true;
    std::vector<std::string> touched;
    frozen.onCollisionEnter.Add(
        [&](const Collision& collision) { touched.push_back(collision.collider.Owner().name); });
    auto& crate = Block(Made::OfBoxes, {0, 2, 0}).Owner().Add<RigidBody>();
    Advance(1s);

    // Both get the same impulse after a second in which the crate can land. The frozen one must
    // not move at all, hence the exact comparison of its position.
    frozen.AddImpulse({0, 0, 4});
    crate.AddImpulse({0, 0, 4});
    Advance(2s);

    EXPECT_THAT(touched, ElementsAre("Floor"));
    EXPECT_EQ(statue.Position(), Vec3(5, 0.4f, 0));
    EXPECT_LT(glm::distance(crate.Owner().Position(), Vec3(0, 0.51f, 1.35f)), 0.1f);
}

}  // namespace

TEST_F(Bodies, NoChoiceOfCellsSlowsTheGrid) {
    const std::vector<glm::ivec3> crafted = CraftedMaps::CellsInOneBucket(16'000);
    std::vector<glm::ivec3> honest;
    // A sheet 100 cells wide: number 250 becomes (50, 2, 0).
    for (int i = 0; i < std::ssize(crafted); ++i) honest.emplace_back(i % 100, i / 100, 0);

    const auto filing = [](const std::vector<glm::ivec3>& cells) {
        std::vector<Object*> blocks;
        // Cells begin half a metre off the whole metres: each of these fills one.
        for (glm::ivec3 cell : cells) blocks.push_back(&Place("Block", Vec3(cell) * ColliderGrid::cellSize + 1.f));
        for (Object* block : blocks) block->Add<BoxCollider>();
        // The colliders are added before the clock starts, so the time is that of the first query
        // with whatever work was left for it. The query finds the block of cell (0, 0, 0), which
        // both lists must therefore hold.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(Physics::OverlapSphere(Vec3(1), 0.1f), testing::SizeIs(1));
        const auto took = std::chrono::steady_clock::now() - start;
        for (Object* block : blocks) block->DestroyNow();
        return took;
    };
    const auto expected = filing(honest);
    // The ordinary cells are the yardstick, so the limit suits slow and fast machines alike. If
    // they take 10 ms, the crafted ones may take 50; the fixed part absorbs noise in short times.
    EXPECT_LT(filing(crafted), 3 * expected + 20ms);
}

TEST_F(Bodies, TheGridVisitsOnceEachColliderThatReachesARegionIncludingThoseThatOnlyTouchIt) {
    // On half metres, so that faces meet the grid's borders and each other; some are flat, some span many cells.
    const auto along = [](int from, int to) { return Random::Range(from, to + 1) / 2.f; };
    const auto box = [&] {
        const Vec3 min(along(-30, 30), along(-30, 30), along(-30, 30));
        // Up to 1.5 wide and high but up to 15 deep, and a side of 0 makes it flat. Halves and
        // their sums are exact in floats, so faces meant to touch really do.
        return Bounds{min, min + Vec3(along(0, 3), along(0, 3), along(0, 30))};
    };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        const Bounds bounds = box();
        colliders.push_back(&Block(Made::OfBoxes, (bounds.min + bounds.max) / 2.f, bounds.max - bounds.min));
    }

    for (int i = 0; i < 300; ++i) {
        const Bounds region = box();
        std::map<Collider*, int> visits;
        ColliderGrid::Get().Visit(region, [&](Collider& collider, const Bounds&) { ++visits[&collider]; });
        for (Collider* collider : colliders) {
            const bool reaches = Intersect(collider->WorldBounds(), region);
            // Looking up a collider that was not visited inserts a 0, so missed and doubled visits
            // fail alike.
            ASSERT_EQ(visits[collider], reaches ? 1 : 0) << i;
        }
    }
}
