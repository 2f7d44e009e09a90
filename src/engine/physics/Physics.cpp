/*
 * Answers casts and overlap queries in two stages: the grid offers colliders by their bounds, then
 * their convex pieces or their own Raycast decide. Both casts share FirstAlong, which walks the
 * ray in stretches and keeps the nearest hit. Pieces are requested relative to an origin close to
 * the query, so regions passed to VisitPieces are in world space while the shapes compared are
 * not.
 */
#include "engine/physics/Physics.h"

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletVectors.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Convex.h"

namespace Physics {
namespace {

bool Counts(const Collider& collider, Triggers triggers) {
    return !collider.isTrigger || triggers == Triggers::Include;
}

bool Crosses(Vec3 from, Vec3 to, const Bounds& bounds) {
    // Bullet reads this as the farthest share of the segment to accept, so 1 admits all of it.
    btScalar share = 1;
    btVector3 normal;
    return btRayAabb(ToBullet(from), ToBullet(to), ToBullet(bounds.min), ToBullet(bounds.max), share, normal);
}

/// Asks `cast` of the colliders within `radius` of the ray, a cell's length at a time, until one is hit.
template <class Cast>
std::optional<Hit> FirstAlong(Ray ray, float radius, float distance, Triggers triggers, Cast cast) {
    constexpr float slack = 0.001f;  // The bounds of a flat mesh have no thickness.
    std::optional<Hit> first;
    // With a distance of 20 the stretches begin at 0, 6, 12 and 18. A hit at 7 found in the first
    // does not end the search, since something at 6.5 may lie only in the second, but the stretch
    // at 12 is skipped. A distance of zero finds nothing.
    for (float begin = 0; begin < (first ? first->distance : distance); begin += ColliderGrid::cellSize) {
        const Vec3 from = ray.At(begin), to = ray.At(std::min(begin + ColliderGrid::cellSize, distance));
        const Bounds stretch = Grown({glm::min(from, to), glm::max(from, to)}, radius + slack);
        ColliderGrid::Get().Visit(stretch, [&](Collider& collider, const Bounds& bounds) {
            // The box around a slanting stretch is much wider than the ray, so this drops
            // colliders off to the side before the costlier cast.
            if (!Crosses(from, to, Grown(bounds, radius + slack)) || !Counts(collider, triggers)) return;
            const std::optional<Hit> hit = cast(collider);
            if (hit && (!first || hit->distance < first->distance)) first = hit;
        });
    }
    return first;
}

/// How many of the collider's pieces touch `shape`, which is placed as seen from `origin`.
int PiecesTouching(const Convex& shape, Vec3 origin, const Collider& collider) {
    int count = 0;
    // The shape's extent is relative to the origin and has to be moved back into the world for the
    // region.
    collider.VisitPieces(Moved(shape.Extent(), origin), origin,
                         [&](const Convex& piece) { count += Touches(shape, piece); });
    return count;
}

}  // namespace

std::optional<Hit> Raycast(Ray ray, float distance, Triggers triggers) {
    return FirstAlong(ray, 0, distance, triggers, [&](Collider& collider) { return collider.Raycast(ray, distance); });
}

std::optional<Hit> SphereCast(Ray ray, float radius, float distance, Triggers triggers) {
    const Convex sphere = Convex::Sphere(Vec3(0), radius);
    const Vec3 end = ray.At(distance);
    const Bounds path = Grown({glm::min(ray.origin, end), glm::max(ray.origin, end)}, radius);
    return FirstAlong(ray, radius, distance, triggers, [&](Collider& collider) {
        std::optional<Hit> first;
        // A sphere that already touches any piece gets no hit from this collider, though others
        // can still stop it.
        if (PiecesTouching(sphere, ray.origin, collider) > 0) return first;
        collider.VisitPieces(path, ray.origin, [&](const Convex& piece) {
            // Each hit shortens the next sweep: after one at 3, another piece counts only if it is
            // met within 3, so the last one stored is the nearest.
            if (const auto impact = Sweep(sphere, ray.direction, first ? first->distance : distance, piece))
                first = Hit{&collider, ray.origin + impact->point, impact->normal, impact->distance};
        });
        return first;
    });
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Triggers triggers) {
    std::vector<Collider*> found;
    ColliderGrid::Get().Visit(Grown({center, center}, radius), [&](Collider& collider, const Bounds&) {
        if (Counts(collider, triggers) && PiecesTouching(Convex::Sphere(Vec3(0), radius), center, collider) > 0)
            found.push_back(&collider);
    });
    return found;
}

std::vector<Collision> Overlap(const Collider& collider, Triggers triggers) {
    // Both colliders' pieces are taken relative to this one point, so they can be compared
    // directly.
    const Vec3 origin = collider.Owner().Position();
    std::vector<Collision> found;
    ColliderGrid::Get().Visit(collider.WorldBounds(), [&](Collider& other, const Bounds& bounds) {
        if (&other == &collider || !Counts(other, triggers)) return;
        int count = 0;
        // Only pieces near the other collider's bounds are tried. The count is of touching pairs:
        // two pieces that each touch three give 6.
        collider.VisitPieces(bounds, origin,
                             [&](const Convex& piece) { count += PiecesTouching(piece, origin, other); });
        if (count > 0) found.push_back({other, count});
    });
    return found;
}

}  // namespace Physics
