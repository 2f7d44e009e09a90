/*
 * Collects the solid pieces near a mover once, then answers sweeps, floor tests and push-outs from
 * that list without going back to the grid. The list is a snapshot: colliders that move later, or
 * lie beyond the reach given to the constructor, are not seen. WayOut settles shallow contacts by
 * small pushes and leaves deep ones to Escape, which tries whole directions.
 */
#include "engine/physics/Surroundings.h"

#include <algorithm>

#include "engine/physics/ColliderGrid.h"

namespace {

constexpr int mostPushes = 4;
constexpr float escapeStride = 0.125f;
constexpr float lipCosine = 0.92f;  ///< 23 degrees: for a player's capsule, a lip of nearly 3 cm.

}  // namespace

Surroundings::Surroundings(const Object& self, const Convex& mover, float reach) {
    // The mover is given relative to `self`, while the grid and VisitPieces take a region in the
    // world.
    const Bounds region = Grown(Moved(mover.Extent(), self.Position()), reach);
    ColliderGrid::Get().Visit(region, [&](Collider& collider, const Bounds&) {
        if (collider.isTrigger || collider.IsPartOf(self)) return;
        collider.VisitPieces(region, self.Position(), [&](const Convex& piece) {
            pieces.push_back({piece, piece.Extent(), &collider});
        });
    });
}

std::optional<Hit> Surroundings::Sweep(const Convex& mover, Vec3 offset, float skin) const {
    // Only what would come within half the skin is in the way. A mover that rests a whole skin from one block
    // therefore never meets the edge of the next.
    const float clearance = skin / 2;
    const Vec3 direction = Normalized(offset);
    const Bounds path = Grown(mover.Extent().Joined(Moved(mover.Extent(), offset)), clearance);
    std::optional<Hit> first;
    for (const Piece& piece : pieces) {
        if (!Intersect(path, piece.bounds)) continue;
        const auto impact = ::Sweep(mover, direction, glm::length(offset), piece.shape, clearance);
        if (impact && (!first || impact->distance < first->distance))
            first = Hit{piece.collider, impact->point, impact->normal, impact->distance};
    }
    // The sweep stopped at half the skin, so the other half is taken off along the path. With a
    // skin of 0.01 that is 0.005 head-on, but 0.01 when the path closes in at half its speed. The
    // sweep ignores nearly parallel paths, which keeps the divisor above zero, and the max keeps a
    // mover that is already too near from being sent backwards.
    if (first) first->distance = std::max(first->distance - clearance / -glm::dot(first->normal, direction), 0.f);
    return first;
}

bool Surroundings::IsFloor(const Hit& hit, float lowestNormal) const {
    const Convex spot = Convex::Sphere(hit.point, 0.005f);
    // With a lowest normal of 0.7, a hit at 0.6 still counts if a touching face has 0.8 and leans
    // the same way: their cosine is 0.96.
    return hit.normal.y >= lowestNormal || std::ranges::any_of(pieces, [&](const Piece& piece) {
               const auto face = piece.shape.FaceNormal();
               return face && face->y >= lowestNormal && glm::dot(*face, hit.normal) > lipCosine &&
                      Touches(spot, piece.shape);
           });
}

Vec3 Surroundings::WayOut(const Convex& mover, float skin) const {
    Vec3 shift(0);
    for (int i = 0; i < mostPushes; ++i) {
        const Convex shifted = mover.Moved(shift);
        const Bounds near = Grown(shifted.Extent(), skin / 4);
        // Only gaps under a quarter of the skin call for a push, yet a push restores the whole
        // skin, so a mover that was just freed is not pushed again over a rounding error.
        Gap worst{skin / 4};
        for (const Piece& piece : pieces) {
            if (!Intersect(near, piece.bounds)) continue;
            const auto gap = GapBetween(shifted, piece.shape);
            // Hulls that meet give no normal to push along. Escape starts over from the unshifted
            // mover, so the pushes so far are dropped.
            if (!gap) return Escape(mover);
            if (gap->width < worst.width) worst = *gap;
        }
        if (worst.width >= skin / 4) break;
        // With a skin of 0.01, an overlap of 0.02 gives a push of 0.03. It may press the mover
        // into another piece, hence the new round of measuring.
        shift += worst.normal * (skin - worst.width);
    }
    return shift;
}

bool Surroundings::Touch(const Convex& mover) const {
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return Touches(mover, piece.shape); });
}

Vec3 Surroundings::Escape(const Convex& mover) const {
    // There is room inside a mesh too, so the way out of one is the way its faces look.
    std::vector<Vec3> ways;
    for (const Piece& piece : pieces)
        if (const auto normal = piece.shape.FaceNormal(); normal && !GapBetween(mover, piece.shape))
            ways.push_back(*normal);
    // Without a triangle whose hull meets the mover there is no face to follow, so the six axes
    // serve.
    if (ways.empty()) ways = {Axis::up, -Axis::up, Axis::right, -Axis::right, Axis::forward, -Axis::forward};
    std::ranges::stable_sort(ways, std::greater(), [](Vec3 way) { return way.y; });

    // Distance is the outer loop, so the shortest way out wins, and at equal distance the most
    // upward one. It tries 0.125 to 2 in 16 strides and gives zero if none is clear.
    for (float distance = escapeStride; distance <= longestEscape; distance += escapeStride)
        for (const Vec3& way : ways)
            if (!Touch(mover.Moved(way * distance))) return way * distance;
    return Vec3(0);
}
