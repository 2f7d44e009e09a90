#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

struct Collision {
    Collider& collider;  ///< The other one.
    int contactCount;
};

/// Questions about the enabled colliders. A cast ignores the collider it starts in, a ray the backs of a mesh's faces.
namespace Physics {

inline const Vec3 gravity{0, -9.81f, 0};

enum class Triggers { Include, Ignore };

/// `distance` must be finite.
std::optional<Hit> Raycast(Ray ray, float distance, Triggers triggers = Triggers::Include);
std::optional<Hit> SphereCast(Ray ray, float radius, float distance, Triggers triggers = Triggers::Include);

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Triggers triggers = Triggers::Include);
/// The other colliders that touch this one.
std::vector<Collision> Overlap(const Collider& collider, Triggers triggers = Triggers::Include);

}  // namespace Physics
