#pragma once

#include <vector>

#include "engine/physics/Convex.h"
#include "engine/physics/Physics.h"

/// The solid pieces around a moving shape, gathered once for all the sweeps of one move.
class Surroundings {
public:
    struct Piece {
        Convex shape;
        Bounds bounds;
        Collider* collider;
    };

    /// Everything within `reach` of the mover, less the colliders on and below `self`. All places, given and returned,
    /// are as seen from the position of `self`.
    Surroundings(const Object& self, const Convex& mover, float reach);

    /// The first thing in the way of `offset`. The hit's distance stops `skin` short of it.
    std::optional<Hit> Sweep(const Convex& mover, Vec3 offset, float skin) const;

    /// Whether the hit is on a face whose normal is at least so high, or on a lip of such a face: where two ramps
    /// are a hair out of line, the edge of the second is met at a steeper angle than either has.
    bool IsFloor(const Hit& hit, float lowestNormal) const;

    /// The shift that leaves `mover` clear of everything; zero when it already is.
    Vec3 WayOut(const Convex& mover, float skin) const;

    bool Touch(const Convex& mover) const;

    /// The farthest that WayOut looks.
    static constexpr float longestEscape = 2;

private:
    Vec3 Escape(const Convex& mover) const;

    std::vector<Piece> pieces;
};
