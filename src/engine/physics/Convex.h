#pragma once

#include <array>
#include <optional>

#include "engine/core/Bounds.h"

/// Everything within `radius` of the hull of a few corners: one for a sphere, two for a capsule, three for a triangle,
/// eight for a box. Each query measures from an origin of its own, so that it is as exact far out as in the middle.
struct Convex {
    std::array<Vec3, 8> corners;
    int count = 0;
    float radius = 0;

    static Convex Sphere(Vec3 center, float radius) { return {{center}, 1, radius}; }

    Convex Moved(Vec3 offset) const;
    Convex Fattened(float by) const { return {corners, count, radius + by}; }
    Bounds Extent() const;

    /// Which way a triangle faces; nothing for other shapes.
    std::optional<Vec3> FaceNormal() const;
};

/// The shortest way from a piece to a shape.
struct Gap {
    float width;  ///< Negative when they overlap.
    Vec3 normal;  ///< Out of the piece.
    Vec3 point;   ///< On the piece.
};

/// Nothing when they overlap so deeply that their hulls meet.
std::optional<Gap> GapBetween(const Convex& shape, const Convex& piece);

bool Touches(const Convex& shape, const Convex& piece);

struct Impact {
    float distance;
    Vec3 normal, point;
};

/// Where `shape`, moving up to `distance` along the unit vector `direction`, first comes within `clearance` of `piece`.
/// A shape that is already that near may still move along the piece or away from it.
std::optional<Impact> Sweep(const Convex& shape, Vec3 direction, float distance, const Convex& piece,
                            float clearance = 0);

inline Bounds Grown(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }
inline Bounds Moved(const Bounds& bounds, Vec3 offset) { return {bounds.min + offset, bounds.max + offset}; }

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}
