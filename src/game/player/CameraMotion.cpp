/*
 * Works out three camera effects: a change of view angle spread over frames, a sway driven by
 * distance, and a dip driven by the clock.
 */
#include "game/player/CameraMotion.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Kestro::Common::FPSController {

using std::numbers::pi_v;

void FovKick::Setup(const Camera& camera) { restingFov = camera.fieldOfView; }

Routine FovKick::Ease(Camera& camera, float target) const {
    // Starts from the present angle, so an ease that replaces an unfinished one does not jump.
    const float from = camera.fieldOfView;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        camera.fieldOfView = glm::mix(from, target, glm::smoothstep(0.f, duration, elapsed));
        co_await NextFrame();
    }
    camera.fieldOfView = target;
}

void HeadBob::Setup(Vec3 restingPosition, float stepInterval) {
    rest = restingPosition;
    interval = stepInterval;
}

Vec3 HeadBob::Advance(float speed) {
    // Wraps at 2, one full sway: with an interval of 5, ten metres swing the camera once sideways
    // and twice up and down.
    steps = std::fmod(steps + speed * Time::fixedDelta / interval, 2.f);
    const float phase = steps * pi_v<float>;
    return rest + Vec3(range.x * std::sin(phase), range.y * std::sin(2 * phase), 0);
}

void JumpBob::Begin() { endsAt = Time::Now() + duration; }

float JumpBob::Dip() const {
    const auto left = static_cast<float>(endsAt - Time::Now());
    // Half a sine: with 0.1 s of 0.2 s left the dip is the full depth, and it is zero at both
    // ends.
    return left > 0 ? depth * std::sin(left / duration * pi_v<float>) : 0;
}

}  // namespace Kestro::Common::FPSController
