#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace {

/// Into [0, 360). A quaternion of floats holds an angle to about 1e-5 degrees; rounding that noise away lets a
/// quarter turn read back as exactly 90.
float Wrapped(double radians) {
    const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

Quat Euler(float pitch, float yaw, float roll) {
    const auto about = [](Vec3 axis, float degrees) {
        return glm::angleAxis(glm::radians(double{degrees}), glm::dvec3(axis));
    };
    return Quat(about(Axis::up, yaw) * about(Axis::right, pitch) * about(Axis::forward, roll));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = Wrapped(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-6) return {pitch, Wrapped(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, Wrapped(std::atan2(m[2].x, m[2].z)), Wrapped(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Axis::right;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return Normalized(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), std::clamp(t, 0.f, 1.f)));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > 1e-6f && std::isfinite(length) ? rotation / length : Quat();
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f && std::isfinite(length) ? vector / length : Vec3(0);
}

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }
