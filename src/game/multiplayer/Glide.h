#pragma once

#include "engine/core/Math.h"

/// How remote players and ghosts follow poses that come only ten times a second.
namespace Glide {

inline constexpr float groundRate = 5;    ///< Shares of the remaining way per second. Height closes twice as fast.
inline constexpr float platformRate = 1;  ///< The same, for a position on a moving platform.
inline constexpr float jumpDistance = 8;  ///< Metres. From this far it was a respawn or a portal, not a stride.

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// A pose from a peer or a file, made fit for an object: finite, not absurdly far, and upright. `ry` and `rw` are the
/// y and w of its rotation.
Pose Checked(Vec3 position, float ry, float rw);
Vec3 Checked(Vec3 position);

struct Step : Pose {
    bool jumped;
};

/// Where this frame takes a runner.
Step Toward(Pose from, Pose target, float rate = groundRate, float interpDistance = jumpDistance);

}  // namespace Glide
