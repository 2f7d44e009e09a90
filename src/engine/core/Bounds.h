#pragma once

#include "engine/core/Math.h"

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return max - min; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Extent() * 0.5f;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};
