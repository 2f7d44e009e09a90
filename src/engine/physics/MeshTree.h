#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <functional>
#include <optional>

#include "engine/render/Mesh.h"

/// Finds a mesh's triangles by place, in the mesh's own space. It keeps the mesh's data while it lives.
class MeshTree {
public:
    struct Crossing {
        float share;  ///< Of the way from one end of the line to the other.
        Vec3 normal;
    };

    explicit MeshTree(const Mesh& mesh);

    void VisitTriangles(const Bounds& region, const std::function<void(Vec3, Vec3, Vec3)>& visit) const;

    /// Front faces only.
    std::optional<Crossing> FirstCrossing(Vec3 from, Vec3 to);

private:
    std::shared_ptr<const Mesh::Data> data;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;  ///< Bullet cannot make one of no triangles.
};
