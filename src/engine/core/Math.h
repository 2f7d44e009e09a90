#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z); the default is no rotation.

namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace Axis

/// Rolls, then pitches (positive looks down), then yaws (positive turns right).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }

/// Pitch, yaw and roll, each in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// The rotation whose forward axis points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);

/// Blends along the short arc, with `t` held within [0, 1].
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Unit length; what has no usable length becomes no rotation, or the zero vector.
Quat Normalized(Quat rotation);
Vec3 Normalized(Vec3 vector);

inline float LengthSquared(Vec3 vector) { return glm::dot(vector, vector); }
bool IsFinite(Vec3 vector);

/// A rectangle on the screen, whose origin is bottom left.
struct Rect {
    Vec2 min, max;

    Vec2 Extent() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }

    static Rect Around(Vec2 center, Vec2 extent) { return {center - extent * 0.5f, center + extent * 0.5f}; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
