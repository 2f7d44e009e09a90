/*
 * Cleans poses from outside and computes one frame of movement toward them. Checked belongs before
 * Toward, which does no checks of its own.
 */
#include "game/multiplayer/Glide.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {

constexpr float farthest = 1e6f;       ///< Metres along an axis.
constexpr float largestShare = 0.45f;  ///< Of the remaining way, in one frame however long.

// NaN is tested first because std::clamp would let it through; infinities end at the limit.
float Within(float value, float limit) { return std::isnan(value) ? 0 : std::clamp(value, -limit, limit); }

}  // namespace

Vec3 Glide::Checked(Vec3 position) {
    return {Within(position.x, farthest), Within(position.y, farthest), Within(position.z, farthest)};
}

Glide::Pose Glide::Checked(Vec3 position, float ry, float rw) {
    return {Checked(position), Normalized(Quat(Within(rw, farthest), 0, Within(ry, farthest), 0))};
}

Glide::Step Glide::Toward(Pose from, Pose target, float rate, float interpDistance) {
    if (glm::distance(from.position, target.position) >= interpDistance) return {target, true};

    // At rate 5 and a 0.02 s frame the share is 0.1, and 0.2 for height. The cap keeps the doubled
    // share at 0.9, short of overshooting.
    const float share = std::clamp(Time::Delta() * rate, 0.f, largestShare);
    const Vec3 position = from.position + (target.position - from.position) * Vec3(share, 2 * share, share);
    return {{position, Lerp(from.rotation, target.rotation, share)}, false};
}
