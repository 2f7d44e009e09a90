#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class Camera;

namespace Kestro::Common::FPSController {

/// Widens the view while the player runs.
struct FovKick {
    float increase = 6;     ///< Degrees.
    float duration = 0.2f;  ///< Seconds, either way.

    void Setup(const Camera& camera);
    Routine Widen(Camera& camera) const { return Ease(camera, restingFov + increase); }
    Routine Narrow(Camera& camera) const { return Ease(camera, restingFov); }

private:
    Routine Ease(Camera& camera, float target) const;

    float restingFov = 0;
};

/// Sways the camera in time with the footsteps.
struct HeadBob {
    Vec2 range{0.008f, 0.014f};  ///< Metres to the side and up. Much more makes jumps hard to judge.

    void Setup(Vec3 restingPosition, float stepInterval);
    /// Advances by one fixed step, and gives the camera's local position.
    Vec3 Advance(float speed);

private:
    Vec3 rest{0};
    float interval = 1;
    float steps = 0;
};

/// Dips the camera after a landing.
struct JumpBob {
    float depth = 0.07f;    ///< Metres.
    float duration = 0.2f;  ///< Seconds down and up again.

    void Begin();
    float Dip() const;

private:
    double endsAt = 0;
};

}  // namespace Kestro::Common::FPSController
