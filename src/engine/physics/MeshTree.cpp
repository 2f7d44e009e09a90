/*
 * Puts a mesh's triangles into Bullet's bounding volume tree to find those near a box or the first
 * one that a line crosses. The constructor hands Bullet pointers into the mesh's arrays, not
 * copies, so the shared data has to outlive the shape. A mesh without indices gets no shape, and
 * both queries then find nothing.
 */
#include "engine/physics/MeshTree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletVectors.h"

MeshTree::MeshTree(const Mesh& whole) : data(whole.GetData()) {
    const Mesh::Data& mesh = *data;
    if (mesh.indices.empty()) return;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(Mesh::Index);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);
    // PHY_SHORT makes Bullet read 16-bit indices, so Mesh::Index must be that wide.
    triangles.addIndexedMesh(part, PHY_SHORT);
    // This must precede the shape, whose constructor then takes these bounds instead of working
    // them out from the triangles.
    triangles.setPremadeAabb(ToBullet(whole.bounds.min), ToBullet(whole.bounds.max));
    shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
}

void MeshTree::VisitTriangles(const Bounds& region, const std::function<void(Vec3, Vec3, Vec3)>& visit) const {
    struct Visitor : btTriangleCallback {
        explicit Visitor(decltype(visit) visit) : forward(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            forward(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
        }
        decltype(visit) forward;
    } visitor(visit);
    // Bullet compares boxes here, so a triangle may be passed on that misses the region itself.
    if (shape) shape->processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
}

std::optional<MeshTree::Crossing> MeshTree::FirstCrossing(Vec3 from, Vec3 to) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& normal, btScalar share, int, int) override {
            crossing = Crossing{share, FromBullet(normal)};
            // The returned share becomes Bullet's new limit: after a hit at 0.6 only nearer ones
            // are reported, so the last crossing stored is the nearest.
            return share;
        }
        std::optional<Crossing> crossing;
    } nearest(ToBullet(from), ToBullet(to), btTriangleRaycastCallback::kF_FilterBackfaces);
    if (shape) shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.crossing;
}
