#pragma once

#include "engine/render/Mesh.h"

/// Joins simple shapes into one mesh.
///
///     MeshBuilder().Tint(brown).Cylinder({0, 0, 0}, 0.2f, 1).Tint(green).Cone({0, 1, 0}, 0.8f, 2).Build();
class MeshBuilder {
public:
    // These hold for the shapes that follow.
    MeshBuilder& Tint(Color color);
    /// Shapes are given in a frame that lies here. Scales must be positive.
    MeshBuilder& Frame(Vec3 origin = {}, Quat rotation = {}, Vec3 scale = Vec3(1));
    /// The part of the texture that each flat face shows.
    MeshBuilder& Mapped(Rect uv);

    // Corners run clockwise, seen from the front; a quad's start at the texture's bottom left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// With its edges cut off by `bevel`, which catches the light like a moulded toy.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// Half a box: a ramp that rises along z.
    MeshBuilder& Wedge(Vec3 center, Vec3 size);

    // Upright, and closed at their ends. `base` is the middle of the bottom.
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 12);
    MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 12);
    MeshBuilder& Taper(Vec3 base, float bottomRadius, float topRadius, float height, int sides = 12);

    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12);
    /// Lying flat. `radius` reaches the middle of the tube.
    MeshBuilder& Ring(Vec3 center, float radius, float tubeRadius, int sides = 16);

    SharedMesh Build() const { return Mesh::Make(vertices, indices); }

private:
    /// A point of an outline that is turned about the vertical: x is the distance from the axis.
    struct OutlinePoint {
        Vec2 position, normal;
    };

    /// The outline runs upward on the outside.
    void Lathe(Vec3 center, const std::vector<OutlinePoint>& outline, int sides);
    Mesh::Index Add(Vec3 position, Vec3 normal, Vec2 uv);

    std::vector<Vertex> vertices;
    std::vector<Mesh::Index> indices;
    VertexColor tint;
    Rect mapping{{0, 0}, {1, 1}};
    struct {
        Vec3 origin{0};
        Quat rotation;
        Vec3 scale{1};
    } frame;
};
