#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Physics.h"

/// Where a move met something.
struct CollisionFlags {
    bool sides = false, above = false, below = false;

    bool operator==(const CollisionFlags&) const = default;
};

/// Slides a capsule through the world without snagging on the seams between blocks.
class CharacterBody : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    float skin = 0.01f;     ///< Metres kept clear of surfaces. Under 0.005 walls start to snag.
    float slopeLimit = 50;  ///< Degrees. Steeper ground is a wall; this also sets how far it can overhang an edge.

    /// After a move, for each surface that it met.
    Event<const Hit&> onHit;

    /// Leaves what it overlaps, then moves as far along `offset` as the world allows. For use in a fixed step.
    CollisionFlags Move(Vec3 offset);

    /// Both as of the last move.
    bool IsGrounded() const { return flags.below; }
    Vec3 Velocity() const { return velocity; }

private:
    CollisionFlags flags;
    Vec3 velocity{0};
};
