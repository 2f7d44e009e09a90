#include "game/maps/MovingPlatform.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

void MovingPlatform::OnCreate() {
    // Rooms tell platforms apart by name, so it is made of what the map says and of nothing else.
    const Object& prop = *Owner().Parent();
    const glm::ivec3 tenths(glm::round(prop.Position() * 10.f));
    const long yaw = std::lround(EulerAngles(prop.Rotation()).y) % 360;
    Owner().name = fmt::format("{}_{}_{}_{}_{}", prop.name, tenths.x, tenths.y, tenths.z, yaw);
}

void MovingPlatform::FixedUpdate() {
    const double leg = waitTime + rideTime;
    const double time = static_cast<double>(++steps) * Time::fixedStep;
    const float ridden = glm::smoothstep(waitTime, waitTime + rideTime, static_cast<float>(std::fmod(time, leg)));
    const bool outward = std::fmod(time, 2 * leg) < leg;
    Owner().StepTo(Owner().Parent()->ToWorld(travel * (outward ? ridden : 1 - ridden)));
}
