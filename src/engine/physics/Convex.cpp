#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletVectors.h"

namespace {

constexpr float nearEnough = 1e-5f;  ///< Metres. Any coarser, and a seam can win over the face beside it.
constexpr float parallel = 1e-4f;    ///< Metres closed per metre moved.
constexpr int mostAdvances = 24;

/// The corners without the radius, and without Bullet's margin, which would round off every block.
struct Hull {
    explicit Hull(const Convex& convex) {
        for (int i = 0; i < convex.count; ++i) points[i] = ToBullet(convex.corners[i]);
        shape.setPoints(points.data(), convex.count, false);
        shape.setMargin(0);
    }

    std::array<btVector3, 8> points;
    btConvexPointCloudShape shape;
};

/// How far its corners reach in that direction.
float Reach(const Convex& convex, Vec3 direction) {
    float reach = glm::dot(convex.corners[0], direction);
    for (int i = 1; i < convex.count; ++i) reach = std::max(reach, glm::dot(convex.corners[i], direction));
    return reach;
}

}  // namespace

Convex Convex::Moved(Vec3 offset) const {
    Convex moved = *this;
    for (int i = 0; i < count; ++i) moved.corners[i] += offset;
    return moved;
}

Bounds Convex::Extent() const {
    Bounds bounds{corners[0], corners[0]};
    for (int i = 1; i < count; ++i) bounds = bounds.Joined({corners[i], corners[i]});
    return Grown(bounds, radius);
}

std::optional<Vec3> Convex::FaceNormal() const {
    if (count != 3) return {};
    return Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

std::optional<Gap> GapBetween(const Convex& shape, const Convex& piece) {
    const Hull a(shape), b(piece);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = input.m_transformB = btTransform::getIdentity();
    btPointCollector closest;
    btGjkPairDetector(&a.shape, &b.shape, &simplex, nullptr).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return {};

    // For hulls that meet, Bullet may still answer with the last pair of points it tried. No plane parts those.
    const Vec3 normal = FromBullet(closest.m_normalOnBInWorld);
    if (Reach(piece, normal) >= -Reach(shape, -normal)) return {};
    return Gap{closest.m_distance - shape.radius - piece.radius, normal,
               FromBullet(closest.m_pointInWorld) + normal * piece.radius};
}

bool Touches(const Convex& shape, const Convex& piece) {
    if (!Intersect(shape.Extent(), piece.Extent())) return false;
    const auto gap = GapBetween(shape, piece);
    return !gap || gap->width <= 0;
}

std::optional<Impact> Sweep(const Convex& shape, Vec3 direction, float distance, const Convex& piece, float clearance) {
    // The piece lies wholly behind the plane through its nearest point, so it is always safe to advance to that plane.
    // On a face that is exact at once, normal included, which Bullet's own casts are not.
    float travelled = 0;
    std::optional<Impact> impact;
    for (int i = 0; i < mostAdvances; ++i) {
        const auto gap = GapBetween(shape.Moved(direction * travelled), piece);
        if (!gap) break;
        const float closing = -glm::dot(gap->normal, direction);
        if (closing < parallel) return {};

        const float room = std::max(gap->width - clearance, 0.f);
        travelled += room / closing;
        if (travelled > distance) return {};
        impact = Impact{travelled, gap->normal, gap->point};
        if (room < nearEnough) break;
    }
    return impact;
}
