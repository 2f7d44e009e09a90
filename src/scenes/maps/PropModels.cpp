/*
 * Builds the meshes, collision shapes and placement rules of the props as plain data. One small
 * function per prop fills `MeshBuilder`s, one for each colour slot, and returns a `PropModel` with
 * them. `PropModels` calls them all and groups the results by category; `BuildPropTemplates` turns
 * these into objects. Measures are in cells with the origin in the cell's middle, so the floor
 * lies at -0.5 and a full block's top at 0.5. A builder's frame and tint hold for the shapes added
 * after them, which makes the order of the calls matter.
 */
#include "scenes/maps/PropModels.h"

#include "engine/render/MeshBuilder.h"
#include "scenes/maps/Catalogue.h"

namespace {

using Body = PropModel::Body;

constexpr float ground = -0.5f;
// The thickest wall parts are 0.16 deep, so they reach from -0.5, the cell's edge, to -0.34.
constexpr float back = -0.42f;  ///< Walls stand here, which leaves the cell free for the walls of its other sides.
constexpr Color shade = Color::Hex(0xCCCCCC);

MeshBuilder Shape() { return {}; }

// Collision box with a square base that rests on the floor: a height of 0.7 gives a centre at
// -0.15 and a top at 0.2.
PropModel::Box Standing(float width, float height) { return {{0, ground + height / 2, 0}, {width, height, width}}; }
// Collision box across the whole width of the cell, as deep as the walls' trim.
PropModel::Box AtTheBack(float height) { return {{0, ground + height / 2, back}, {1, height, 0.16f}}; }

// Walls and fences

PropModel Wall(const char* id, float height) {
    const float top = ground + height;
    // The panel is 0.16 shorter than the wall, to leave 0.08 for the trim at both ends. At a
    // height of 0.5 it runs from -0.42 to -0.08, and the trim fills -0.5 to -0.42 and -0.08 to 0.
    auto panel = Shape().Box({0, ground + height / 2, back}, {1, height - 0.16f, 0.1f});
    auto trim = Shape().Box({0, top - 0.04f, back}, {1, 0.08f, 0.16f}).Box({0, -0.46f, back}, {1, 0.08f, 0.16f});
    return {id, {{"paint", panel.Build()}, {"trim", trim.Build()}}, AtTheBack(height)};
}

// The uprights are 0.68 tall and end where the full-width rails begin, at 0.34 above and below the
// middle. The collision box ignores the opening: nothing passes through the window.
PropModel Window() {
    MeshBuilder frame;
    for (float side : {-1, 1})
        frame.Box({side * 0.42f, 0, back}, {0.16f, 0.68f, 0.14f}).Box({0, side * 0.42f, back}, {1, 0.16f, 0.14f});
    // The two bars differ in depth, 0.06 against 0.05, so that their faces don't coincide and
    // flicker where they cross.
    auto bars = Shape().Box({0, 0, back}, {0.05f, 0.68f, 0.06f}).Box({0, 0, back}, {0.68f, 0.05f, 0.05f});
    return {PropId::WallWindow, {{"paint", frame.Build()}, {"trim", bars.Build()}}, AtTheBack(1)};
}

PropModel Fence() {
    MeshBuilder wood;
    // The posts reach from the floor to -0.08 + 0.42 = 0.34, which is also the top of the 0.84
    // high collision box.
    for (float x : {-0.3f, 0.3f}) wood.BevelledBox({x, -0.08f, back}, {0.14f, 0.84f, 0.14f}, 0.025f);
    wood.Tint(shade);
    for (float y : {-0.2f, 0.14f}) wood.Box({0, y, back}, {1, 0.13f, 0.06f});
    return {PropId::Fence, {{"wood", wood.Build()}}, AtTheBack(0.84f)};
}

PropModel PicketFence() {
    MeshBuilder pickets, rails;
    // Pickets stand 0.25 apart, and 0.125 from the cell's edges, so the spacing carries on into a
    // neighbouring fence.
    for (float x : {-0.375f, -0.125f, 0.125f, 0.375f}) {
        pickets.Frame().Box({x, -0.16f, back + 0.03f}, {0.16f, 0.68f, 0.05f});
        // The point is a square turned by 45 degrees. Its side of 0.113 gives a diagonal of 0.16,
        // the picket's width, and its centre sits on the picket's top at 0.18, so just the upper
        // half shows. It is slightly thinner than the picket to keep their faces apart.
        pickets.Frame({x, 0.18f, back + 0.03f}, Euler(0, 0, 45)).Box({}, {0.113f, 0.113f, 0.048f});
    }
    // The rails' front and the pickets' back meet at `back` + 0.005.
    for (float y : {-0.32f, 0.02f}) rails.Box({0, y, back - 0.02f}, {1, 0.09f, 0.05f});
    return {PropId::FencePicket, {{"trim", pickets.Build()}, {"wood", rails.Build()}}, AtTheBack(0.76f)};
}

PropModel Pillar() {
    // The shaft ends at 0.49, inside the upper end block, so that its top doesn't coincide with
    // the block's at 0.5.
    auto shaft = Shape().Cylinder({0, ground, 0}, 0.24f, 0.99f, 10);
    MeshBuilder ends;
    for (float y : {-0.44f, 0.44f}) ends.BevelledBox({0, y, 0}, {0.62f, 0.12f, 0.62f}, 0.02f);
    return {PropId::Pillar, {{"stone", shaft.Build()}, {"trim", ends.Build()}}, Standing(0.62f, 1)};
}

// Ramps and floors

/// Strips, centred on each of `xs`, that rise away from the front between two heights above the floor.
SharedMesh Slope(float from, float to, float width = 1, std::initializer_list<float> xs = {0}) {
    MeshBuilder slope;
    for (float x : xs) {
        // The half turn makes the wedge rise towards -z, away from the one who placed it. From 0.5
        // to 1 it is 0.5 high and centred 0.75 above the floor.
        slope.Frame({x, ground, 0}, Yaw(180)).Wedge({0, (from + to) / 2, 0}, {width, to - from, 1});
        // Fills the space below a slope that starts above the floor. From 0 there is nothing to
        // fill, and the box would be flat.
        if (from > 0) slope.Box({0, from / 2, 0}, {width, from, 1});
    }
    return slope.Build();
}

PropModel Ramp(const char* id, float from, float to) {
    return {.id = id,
            .parts = {{"paint", Slope(from, to, 0.8f)}, {"trim", Slope(from, to, 0.1f, {-0.45f, 0.45f})}},
            .slope = Slope(from, to)};
}

// Four steps that climb from front to back, but the collider is a smooth slope from 0 to 1, so a
// player glides up instead of catching on the edges.
PropModel Stairs() {
    MeshBuilder risers, treads;
    for (int step = 0; step < 4; ++step) {
        // The first step is 0.25 high at z 0.375, the last 1 high at z -0.375. The riser stops
        // 0.05 short of the height, and the tread fills that.
        const float height = 0.25f * (step + 1), z = 0.375f - 0.25f * step;
        risers.Box({0, ground + (height - 0.05f) / 2, z}, {1, height - 0.05f, 0.25f});
        treads.Box({0, ground + height - 0.025f, z}, {1, 0.05f, 0.25f});
    }
    return {.id = PropId::Stairs, .parts = {{"stone", risers.Build()}, {"wood", treads.Build()}}, .slope = Slope(0, 1)};
}

// The mesh and the collider come from the same box, so they can't drift apart.
PropModel Plank(const char* id, const char* colorName, PropModel::Box box) {
    return {id, {{colorName, Shape().BevelledBox(box.center, box.size, 0.03f).Build()}}, box};
}

// Signs

/// Points up its frame's y axis, and shows on both sides.
MeshBuilder Arrow(Vec3 at, Quat turn, float size, float thickness) {
    MeshBuilder arrow;
    // The frame scales everything by `size`, so the thickness is divided by it first: 0.11 at a
    // size of 0.68 is 0.16 in the frame and 0.11 again in the cell.
    arrow.Frame(at, turn, Vec3(size)).Box({0, -0.03f, 0}, {0.2f, 0.74f, thickness / size});
    // Both barbs start near the tip, 0.28 up the scaled arrow, and run back at 45 degrees. They
    // are 0.002 and 0.004 thicker than the shaft, so that no two of the three overlapping pieces
    // share a face and flicker.
    for (float side : {-1, 1})
        arrow.Frame(at + turn * Vec3(0, 0.28f * size, 0), turn * Euler(0, 0, side * 45), Vec3(size))
            .Box({0, -0.17f, 0}, {0.2f, 0.54f, (thickness + 0.003f + side * 0.001f) / size});
    return arrow;
}

// Lying flat, 0.03 thick and centred at -0.485, the arrow rests exactly on the floor. Its box
// serves for aiming in the editor; a runner passes through.
PropModel FloorArrow() {
    return {PropId::ArrowFloor,
            {{"sign", Arrow({0, -0.485f, 0}, Euler(-90, 0, 0), 1, 0.03f).Build(), true}},
            Standing(0.9f, 0.04f),
            Body::Intangible};
}

// The arrow is 0.11 thick and the board 0.08, both centred on `back`, so the arrow stands out by
// 0.015 on either side. `roll` turns only the arrow, never the board.
PropModel Signboard(const char* id, float roll) {
    auto board = Shape().BevelledBox({0, 0.12f, back}, {0.74f, 0.74f, 0.08f}, 0.02f);
    board.Box({0, -0.37f, back}, {0.09f, 0.26f, 0.06f});
    return {
        id,
        {{"sign", Arrow({0, 0.12f, back}, Euler(0, 0, roll), 0.68f, 0.11f).Build(), true}, {"board", board.Build()}},
        {{0, 0, back}, {0.74f, 1, 0.12f}}};
}

// Only the pole has a collision box; the cloth hangs beside it and can be run through.
PropModel Flag() {
    auto cloth = Shape().Frame({0.42f, 1.25f, 0}, Yaw(-90)).Wedge({}, {0.03f, 0.5f, 0.8f});
    auto pole = Shape().Cylinder({0, ground, 0}, 0.035f, 2.05f, 6).Sphere({0, 1.58f, 0}, 0.07f, 8);
    pole.Taper({0, ground, 0}, 0.18f, 0.08f, 0.12f, 8);
    return {PropId::Flag, {{"cloth", cloth.Build()}, {"trim", pole.Build()}}, Standing(0.16f, 2.1f), Body::Ornament};
}

PropModel Cone() {
    auto cone = Shape().Box({0, -0.47f, 0}, {0.5f, 0.06f, 0.5f}).Taper({0, ground, 0}, 0.2f, 0.04f, 0.7f, 10);
    // The band follows the cone's outline about 0.007 outside it. At -0.2 the cone's radius is 0.2
    // - 0.16 * 0.3 / 0.7 = 0.131 and the band's 0.138. If the cone's shape changes, these radii
    // must follow or the band sinks in.
    auto band = Shape().Taper({0, -0.2f, 0}, 0.138f, 0.104f, 0.15f, 10);
    return {PropId::Cone, {{"warning", cone.Build()}, {"trim", band.Build()}}, Standing(0.36f, 0.7f), Body::Ornament};
}

// Plants

PropModel Tree() {
    // The first sphere is added before the tint and keeps the plain colour; the two smaller ones
    // get the lighter shade.
    auto crown = Shape().Sphere({0, 2.25f, 0}, 0.9f, 10).Tint(shade.Lighter(0.4f));
    crown.Sphere({0.6f, 1.85f, 0.2f}, 0.58f, 8).Sphere({-0.55f, 1.9f, -0.25f}, 0.62f, 8);
    auto trunk = Shape().Taper({0, ground, 0}, 0.22f, 0.13f, 2.2f, 7);
    // Just the trunk collides, up to 1.7. The crown around it can be walked under and jumped into.
    return {PropId::Tree, {{"leaf", crown.Build()}, {"wood", trunk.Build()}}, Standing(0.4f, 2.2f), Body::Ornament};
}

// A `Tree` with another id and a separate mesh of apples. The apples aren't a `Part`, so they get
// no colour slot and can't be painted with the tree.
PropModel AppleTree() {
    MeshBuilder apples;
    apples.Tint({0, 1, 0});
    // Each apple sits on the surface of the crown's main sphere, with the same centre and a radius
    // of 0.9. The yaw grows by 40 degrees to go round once in nine, while the pitch cycles through
    // -42, -14 and 14.
    for (int k = 0; k < 9; ++k)
        apples.Frame({0, 2.25f, 0}, Euler(k % 3 * 28 - 42, 40 * k, 0)).Sphere({0, 0, 0.9f}, 0.13f, 6);
    PropModel tree = Tree();
    tree.id = PropId::AppleTree;
    tree.fruit = apples.Build();
    return tree;
}

PropModel Pine() {
    // Three tiers that grow lighter towards the top. Each starts below the tip of the one beneath
    // it: the lowest ends at 1.6, the next begins at 1.
    auto boughs = Shape().Tint(shade).Cone({0, 0.3f, 0}, 0.85f, 1.3f, 8);
    boughs.Tint(shade.Lighter(0.5f)).Cone({0, 1, 0}, 0.66f, 1.15f, 8).Tint({}).Cone({0, 1.7f, 0}, 0.46f, 1, 8);
    auto trunk = Shape().Cylinder({0, ground, 0}, 0.15f, 0.9f, 6);
    return {PropId::Pine, {{"needle", boughs.Build()}, {"wood", trunk.Build()}}, Standing(0.4f, 2.4f), Body::Ornament};
}

PropModel Bush() {
    auto leaves = Shape().Sphere({0, -0.22f, 0}, 0.34f, 8).Tint(shade.Lighter(0.3f));
    leaves.Sphere({0.25f, -0.33f, 0.08f}, 0.23f, 8).Sphere({-0.25f, -0.32f, 0.04f}, 0.24f, 8);
    MeshBuilder berries;
    // Berries go round in steps of 60 degrees, alternating between two heights. At 0.32 from the
    // middle of a leaf ball with radius 0.34 they are partly sunk into it.
    for (int k = 0; k < 6; ++k)
        berries.Frame({0, -0.22f, 0}, Euler(k % 2 ? -55 : -22, 60 * k, 0)).Sphere({0, 0, 0.32f}, 0.05f, 5);
    return {
        PropId::Bush, {{"leaf", leaves.Build()}, {"petal", berries.Build()}}, Standing(0.64f, 0.36f), Body::Ornament};
}

PropModel Flowers() {
    MeshBuilder petals, stems, hearts;
    for (Vec3 head : {Vec3(-0.22f, -0.16f, 0.12f), Vec3(0.22f, -0.22f, 0.18f), Vec3(0.03f, -0.04f, -0.2f)}) {
        // The stem's height comes from the head's, so a flower can be moved by its `head` alone:
        // one at -0.16 has a stem of 0.34.
        stems.Cylinder({head.x, ground, head.z}, 0.018f, head.y - ground, 4);
        stems.Cone({head.x, ground, head.z}, 0.08f, 0.16f, 4);
        hearts.Sphere(head + Vec3(0, 0.015f, 0), 0.05f, 6);
        // Five petals, 72 degrees apart. The yaw is applied first and the tilt of 20 degrees after
        // it, so the whole ring leans as one.
        for (int k = 0; k < 5; ++k)
            petals.Frame(head, Euler(20, 0, 0) * Yaw(72 * k), {1, 0.4f, 1.2f}).Sphere({0, 0, 0.075f}, 0.06f, 5);
    }
    return {PropId::Flowers,
            {{"petal", petals.Build()}, {"leaf", stems.Build()}, {"sign", hearts.Build()}},
            Standing(0.7f, 0.36f),
            Body::Intangible};
}

PropModel Mushroom() {
    auto cap = Shape().Frame({0, 0.02f, 0}, {}, {1, 0.55f, 1}).Sphere({}, 0.42f, 12);
    auto stem = Shape().Taper({0, ground, 0}, 0.17f, 0.12f, 0.45f, 8);
    // The spots belong to the stem's mesh because they share its "trim" colour. They use the cap's
    // flattened frame, about 0.37 from its centre; with their radius of 0.075 they just break
    // through its surface at 0.42.
    for (int k = 0; k < 7; ++k)
        stem.Frame({0, 0.02f, 0}, Yaw(51.4f * k), {1, 0.55f, 1})
            .Sphere(k % 2 ? Vec3(0, 0.33f, 0.17f) : Vec3(0, 0.2f, 0.31f), 0.075f, 6);
    return {PropId::Mushroom, {{"cloth", cap.Build()}, {"trim", stem.Build()}}, Standing(0.66f, 0.75f), Body::Ornament};
}

PropModel Cactus() {
    auto body = Shape().Cylinder({0, ground, 0}, 0.17f, 1.25f, 8).Sphere({0, 0.75f, 0}, 0.17f, 8);
    for (Vec3 elbow : {Vec3(0.35f, 0.2f, 0), Vec3(-0.35f, -0.02f, 0)}) {
        // The upright half of the arm, with a ball to round off the elbow and another for the tip.
        body.Frame(elbow).Sphere({}, 0.1f, 8).Cylinder({}, 0.1f, 0.3f, 8).Sphere({0, 0.3f, 0}, 0.1f, 8);
        // The same cylinder tipped towards the trunk. From x 0.35 it reaches 0.3 inwards to 0.05,
        // well within the trunk's radius of 0.17, so no gap shows.
        body.Frame(elbow, Euler(0, 0, elbow.x > 0 ? 90 : -90)).Cylinder({}, 0.1f, 0.3f, 8);
    }
    auto bloom = Shape().Taper({0, 0.89f, 0}, 0.03f, 0.1f, 0.1f, 6);
    return {PropId::Cactus, {{"leaf", body.Build()}, {"petal", bloom.Build()}}, Standing(0.4f, 1.4f), Body::Ornament};
}

// Lights

PropModel Lamp() {
    // The post ends at 1.55, where the bulb begins, and the roof starts at 1.9, where it ends.
    // Move them together.
    auto post = Shape().Taper({0, ground, 0}, 0.17f, 0.08f, 0.3f, 8).Cylinder({0, ground, 0}, 0.05f, 2.05f, 6);
    post.Taper({0, 1.45f, 0}, 0.05f, 0.13f, 0.1f, 6).Cone({0, 1.9f, 0}, 0.27f, 0.2f, 6);
    auto bulb = Shape().Taper({0, 1.55f, 0}, 0.12f, 0.2f, 0.35f, 6);
    return {
        PropId::Lamp, {{"light", bulb.Build(), true}, {"metal", post.Build()}}, Standing(0.22f, 2.6f), Body::Ornament};
}

PropModel Lantern() {
    // A cone with four sides is a pyramid; the yaw of 45 degrees lines its edges up with the
    // corners of the square cage.
    auto cage =
        Shape().Box({0, -0.47f, 0}, {0.36f, 0.06f, 0.36f}).Frame({}, Yaw(45)).Cone({0, -0.1f, 0}, 0.29f, 0.17f, 4);
    // One corner bar, turned about the middle to give all four.
    for (float yaw : {0, 90, 180, 270}) cage.Frame({}, Yaw(yaw)).Box({0.14f, -0.27f, 0.14f}, {0.04f, 0.36f, 0.04f});
    cage.Frame({0, 0.11f, 0}, Euler(90, 0, 0)).Ring({}, 0.06f, 0.015f, 8);
    auto glass = Shape().Box({0, -0.27f, 0}, {0.27f, 0.35f, 0.27f});
    return {PropId::Lantern,
            {{"light", glass.Build(), true}, {"metal", cage.Build()}},
            Standing(0.36f, 0.56f),
            Body::Ornament};
}

PropModel Torch() {
    // At 0.61 the ball's radius has shrunk to about 0.109, so the cone with 0.108 continues its
    // outline without a step.
    auto flame = Shape().Sphere({0, 0.56f, 0}, 0.12f, 8).Cone({0, 0.61f, 0}, 0.108f, 0.28f, 8);
    auto stake =
        Shape().Cylinder({0, ground, 0}, 0.045f, 0.9f, 6).Tint(shade).Taper({0, 0.32f, 0}, 0.05f, 0.15f, 0.18f, 8);
    return {PropId::Torch,
            {{"warning", flame.Build(), true}, {"wood", stake.Build()}},
            Standing(0.2f, 1.3f),
            Body::Ornament};
}

PropModel Crystal() {
    MeshBuilder shards;
    // A shard is 0.7 of body and 0.3 of tip, 1 in all, so `size` is its length in cells. The tip
    // is left untinted to look brighter than the body.
    const auto shard = [&](Quat lean, float size, Color tint) {
        shards.Tint(tint).Frame({0, ground, 0}, lean, Vec3(size)).Taper({}, 0.1f, 0.17f, 0.7f, 5);
        shards.Tint({}).Cone({0, 0.7f, 0}, 0.17f, 0.3f, 5);
    };
    shard({}, 1, shade);
    // Three shards lean out by 32 degrees, spaced 120 apart, with lengths of 0.55, 0.63 and 0.71,
    // each darker than the one before.
    for (int k = 0; k < 3; ++k) shard(Euler(32, 50 + 120 * k, 0), 0.55f + 0.08f * k, shade.Darker(0.12f * (k + 1)));
    auto rock = Shape().Taper({0, ground, 0}, 0.34f, 0.22f, 0.12f, 6);
    return {PropId::Crystal,
            {{"gem", shards.Build(), true}, {"stone", rock.Build()}},
            Standing(0.5f, 0.9f),
            Body::Ornament};
}

/// Hovers and turns, to lead the eye along a route.
PropModel Gem() {
    auto facets = Shape();
    // Six equal sectors, each with a facet to the lower point, one on the crown and a slice of the
    // flat top. `to` is the next sector's `from`, so the edges meet.
    for (int k = 0; k < 6; ++k) {
        const Vec3 from = Yaw(60 * k) * Vec3(0, 0.12f, 0.3f), to = Yaw(60) * from, rise(0, 0.2f, 0);
        // The top's rim is the girdle shrunk to 0.55 and raised: radius 0.165 at a height of 0.12
        // * 0.55 + 0.2 = 0.266.
        const Vec3 upperFrom = from * 0.55f + rise, upperTo = to * 0.55f + rise;
        // The order of the corners decides which way a facet faces. Odd sectors are tinted
        // differently, so that the turning can be seen.
        facets.Tint(shade.Darker(k % 2 * 0.2f)).Triangle(from, {0, -0.3f, 0}, to);
        facets.Tint(shade.Lighter(k % 2 * 0.6f)).Face(to, upperTo, upperFrom, from);
        facets.Tint({}).Triangle(upperTo, {0, upperTo.y, 0}, upperFrom);
    }
    return {PropId::Gem, {{"gem", facets.Build(), true, true}}, {{}, Vec3(0.6f)}, Body::Intangible};
}

// Platforms

PropModel Platform(const char* id, Vec3 travel) {
    // The top is at 0.35 + 0.15 = 0.5, level with the top of a full block. The deck is almost two
    // cells wide and extends backwards from its own cell.
    const PropModel::Box deck{{0, 0.35f, -0.5f}, {1.96f, 0.3f, 1.96f}};
    auto body = Shape().BevelledBox(deck.center, deck.size, 0.06f).Tint(shade.Darker(0.3f));
    body.Taper({0, -0.05f, -0.5f}, 0.3f, 0.6f, 0.25f, 8);

    // Arrows on a ferry, rings on a lift.
    MeshBuilder marks;
    // Both kinds of marks are on the deck's top at 0.5. The arrows are raised by 0.005 so as not
    // to flicker against it, and point both ways along z, the axis the ferry travels. The rings
    // are flattened and half sunk.
    if (travel.y == 0)
        for (float side : {-1, 1})
            marks.Frame({0, 0.505f, -0.5f}, Yaw(90 + 90 * side))
                .Triangle({-0.5f, 0, 0.15f}, {0, 0, 0.75f}, {0.5f, 0, 0.15f});
    else
        marks.Frame({0, 0.5f, -0.5f}, {}, {1, 0.15f, 1}).Ring({}, 0.65f, 0.08f).Ring({}, 0.3f, 0.08f);
    return {.id = id, .parts = {{"deck", body.Build()}, {"sign", marks.Build(), true}}, .box = deck, .travel = travel};
}

}  // namespace

// Every call builds all the meshes anew. The outer list's order is that of the categories, and a
// prop appears in the palette only if it is listed here.
std::vector<std::vector<PropModel>> PropModels() {
    return {
        {Platform(PropId::PlatformHorizontal, {0, 0, -4}), Platform(PropId::PlatformVertical, {0, 4, 0})},
        {Ramp(PropId::Ramp, 0, 1), Ramp(PropId::RampLow, 0, 0.5f), Ramp(PropId::RampHigh, 0.5f, 1), Stairs(),
         Plank(PropId::Slab, "paint", Standing(1, 0.5f)),
         Plank(PropId::Beam, "wood", {{0, 0.38f, 0}, {0.36f, 0.24f, 1}})},
        {Wall(PropId::WallPanel, 1), Wall(PropId::WallLow, 0.5f), Window(), Fence(), PicketFence(), Pillar()},
        {FloorArrow(), Signboard(PropId::ArrowUp, 0), Signboard(PropId::ArrowLeft, -90),
         Signboard(PropId::ArrowRight, 90), Flag(), Cone()},
        {Tree(), AppleTree(), Pine(), Bush(), Flowers(), Mushroom(), Cactus()},
        {Lamp(), Lantern(), Torch(), Crystal(), Gem()},
    };
}
