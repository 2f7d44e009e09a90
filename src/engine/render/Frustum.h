#pragma once

#include <array>

#include "engine/core/Bounds.h"

/// The part of the world that a camera sees: a pyramid, rounded off at `range` from the eye as the fog is.
class Frustum {
public:
    /// What looks smaller than `smallest`, as its radius over its distance, counts as unseen.
    Frustum(Vec3 eye, Quat rotation, float fieldOfView, float aspect, float range, float smallest = 0)
        : eye(eye), range(range), smallest(smallest) {
        const float up = std::tan(glm::radians(fieldOfView) / 2), right = up * aspect;
        inward = {Vec3(1, 0, right), Vec3(-1, 0, right), Vec3(0, 1, up), Vec3(0, -1, up)};
        for (Vec3& normal : inward) normal = rotation * glm::normalize(normal);
    }

    /// May say yes to a sphere that lies just outside.
    bool Sees(Vec3 center, float radius) const {
        const Vec3 offset = center - eye;
        const float distanceSquared = LengthSquared(offset);
        if (distanceSquared > (range + radius) * (range + radius)) return false;
        if (radius * radius < smallest * smallest * distanceSquared) return false;
        for (const Vec3& normal : inward)
            if (glm::dot(normal, offset) < -radius) return false;
        return true;
    }

    Bounds Reach() const { return {eye - range, eye + range}; }

private:
    Vec3 eye;
    float range, smallest;
    std::array<Vec3, 4> inward;
};
