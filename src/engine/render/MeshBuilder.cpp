/*
 * Builds every shape out of flat faces or turned outlines, which all pass their corners through
 * Add. Add applies the current frame, mapping and tint, so these must be set before the shape they
 * are meant for. Flat shapes give each face its own vertices and one normal, while Lathe shares
 * vertices between neighbouring quads for smooth shading. Vertices and indices pile up in the
 * builder until Build copies them into a mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// A side of a box, as someone outside sees it.
struct Side {
    Vec3 normal, up;

    // For the side that faces -z with y up, this gives +x, the right hand of someone looking along
    // +z.
    Vec3 Right() const { return glm::cross(normal, up); }
};

const Side boxSides[]{{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                      {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};

}  // namespace

MeshBuilder& MeshBuilder::Tint(Color color) {
    // The colour becomes bytes here, so channels beyond 0 to 1 are clamped.
    tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Frame(Vec3 origin, Quat rotation, Vec3 scale) {
    frame = {origin, rotation, scale};
    return *this;
}

MeshBuilder& MeshBuilder::Mapped(Rect uv) {
    mapping = uv;
    return *this;
}

Mesh::Index MeshBuilder::Add(Vec3 position, Vec3 normal, Vec2 uv) {
    // Normals are divided by the scale to stay at right angles to a stretched surface: at scale
    // (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the edge (1, -1, 0),
    // now (2, -1, 0). A scale of 0 would divide by zero.
    vertices.push_back({frame.origin + frame.rotation * (frame.scale * position),
                        Normalized(frame.rotation * (normal / frame.scale)), mapping.min + uv * mapping.Extent(),
                        tint});
    // Beyond 65536 vertices this wraps round, but the mesh's constructor then throws on the vertex
    // count.
    return static_cast<Mesh::Index>(vertices.size() - 1);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    indices.insert(indices.end(), {Add(a, normal, {0, 0}), Add(b, normal, {0, 1}), Add(c, normal, {1, 1})});
    return *this;
}

MeshBuilder& MeshBuilder::Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals takes all four corners into account, even if they are not
    // quite in one plane.
    const Vec3 normal = Normalized(glm::cross(c - a, d - b));
    const Mesh::Index corners[]{Add(a, normal, {0, 0}), Add(b, normal, {0, 1}), Add(c, normal, {1, 1}),
                                Add(d, normal, {1, 0})};
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(corners[corner]);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) { return BevelledBox(center, size, 0); }

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    // With size 2 and bevel 0.1 the core reaches 0.9 from the centre, and a side pushed out by 0.1
    // lies at 1. The bevel must stay below half the shortest side, or the core turns inside out.
    const Vec3 core = size * 0.5f - bevel;
    // The corner of the core in direction `corner`, pushed out onto the side that faces `out`.
    const auto at = [&](Vec3 corner, Vec3 out) { return center + corner * core + out * bevel; };

    for (const Side& side : boxSides) {
        const Vec3 out = side.normal, up = side.up, right = side.Right();
        Face(at(out - right - up, out), at(out - right + up, out), at(out + right + up, out),
             at(out + right - up, out));
    }
    // Without a bevel the strips and corners below would have no area.
    if (bevel <= 0) return *this;

    const Vec3 axes[]{Axis::right, Axis::up, Axis::forward};
    // Four sign pairs times three axes give the 12 edge strips; the third sign gives the 8
    // corners.
    for (const float s : {-1.f, 1.f})
        for (const float t : {-1.f, 1.f}) {
            for (int axis = 0; axis < 3; ++axis) {
                // The cross product flips with the signs of a and b, which keeps each strip
                // clockwise from outside.
                const Vec3 a = axes[axis] * s, b = axes[(axis + 1) % 3] * t, along = glm::cross(a, b);
                Face(at(a + b - along, a), at(a + b - along, b), at(a + b + along, b), at(a + b + along, a));
            }
            for (const float u : {-1.f, 1.f}) {
                const Vec3 corner(s, t, u), x = at(corner, {s, 0, 0}), y = at(corner, {0, t, 0});
                const Vec3 z = at(corner, {0, 0, u});
                // Each negative sign mirrors the corner and so reverses its winding; an odd number
                // of them needs the other order.
                s* t* u > 0 ? Triangle(x, y, z) : Triangle(x, z, y);
            }
        }
    return *this;
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size) {
    const auto at = [&](float x, float y, float z) { return center + Vec3(x, y, z) * size * 0.5f; };
    Face(at(-1, -1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, -1, -1));
    Face(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1));
    Face(at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1));
    Triangle(at(-1, -1, 1), at(-1, 1, 1), at(-1, -1, -1));
    return Triangle(at(1, -1, -1), at(1, 1, 1), at(1, -1, 1));
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
    return Taper(base, radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides) {
    return Taper(base, radius, 0, height, sides);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, float bottomRadius, float topRadius, float height, int sides) {
    // `out` is square to the slope: radius 3 narrowing to 0 over height 4 slopes by (-3, 4) and
    // faces (4, 3). Add normalizes it.
    const Vec2 bottom(bottomRadius, 0), top(topRadius, height), out(height, bottomRadius - topRadius);
    // Three separate outlines give each rim two sets of vertices, so the light breaks sharply
    // there. For a cone the top one yields no triangles.
    Lathe(base, {{{0, 0}, {0, -1}}, {bottom, {0, -1}}}, sides);
    Lathe(base, {{bottom, out}, {top, out}}, sides);
    Lathe(base, {{top, {0, 1}}, {{0, height}, {0, 1}}}, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    // A single band would run from pole to pole along the axis and show nothing.
    const int bands = std::max(sides / 2, 2);
    std::vector<OutlinePoint> outline;
    for (int i = 0; i <= bands; ++i) {
        // The poles get exactly 0, not a rounded sine, because Lathe tells by x whether a point is
        // on the axis.
        const Vec2 out(i % bands ? std::sin(pi * i / bands) : 0, -std::cos(pi * i / bands));
        outline.push_back({out * radius, out});
    }
    Lathe(center, outline, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float radius, float tubeRadius, int sides) {
    constexpr int bands = 6;
    std::vector<OutlinePoint> outline;
    // The last point repeats the first to close the tube, with its own texture coordinate. The
    // tube must be thinner than the radius, as Lathe skips triangles at x of 0 or less.
    for (int i = 0; i <= bands; ++i) {
        const Vec2 out(std::cos(2 * pi * i / bands), std::sin(2 * pi * i / bands));
        outline.push_back({Vec2(radius, 0) + out * tubeRadius, out});
    }
    Lathe(center, outline, sides);
    return *this;
}

void MeshBuilder::Lathe(Vec3 center, const std::vector<OutlinePoint>& outline, int sides) {
    // A row has one vertex more than there are sides: the last lies on the first but has texture x
    // 1 instead of 0.
    const std::size_t first = vertices.size(), row = sides + 1;
    for (std::size_t i = 0; i < outline.size(); ++i)
        for (int side = 0; side <= sides; ++side) {
            // The remainder makes the last angle exactly 0 again, so rounding opens no gap at the
            // seam.
            const float angle = 2 * pi * (side % sides) / sides;
            const auto turned = [&](Vec2 p) { return Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle)); };
            Add(center + turned(outline[i].position), turned(outline[i].normal),
                Vec2(side, i) / Vec2(sides, outline.size() - 1));
        }

    const auto join = [&](auto... corners) { (indices.push_back(static_cast<Mesh::Index>(corners)), ...); };
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        for (int side = 0; side < sides; ++side) {
            // With 12 sides a row is 13 long, so side 2 of band 1 has its low corner at first + 15
            // and its high one at first + 28.
            const std::size_t low = first + i * row + side, high = low + row;
            // On the axis a quad narrows to one triangle.
            if (outline[i + 1].position.x > 0) join(low, high, high + 1);
            if (outline[i].position.x > 0) join(low, high + 1, low + 1);
        }
}
