#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;  ///< How far the cast went.
};

/// Questions about the enabled colliders. A cast ignores the collider it starts in, and the backs of a mesh's faces.
namespace Physics {

inline const Vec3 gravity{0, -9.81f, 0};

enum class Triggers { Include, Ignore };

/// `distance` must be finite.
std::optional<Hit> Raycast(Ray ray, float distance, Triggers triggers = Triggers::Include);
std::optional<Hit> SphereCast(Ray ray, float radius, float distance, Triggers triggers = Triggers::Include);

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Triggers triggers = Triggers::Include);
/// The other colliders that touch this one.
std::vector<Collider*> Overlap(const Collider& collider, Triggers triggers = Triggers::Include);

}  // namespace Physics
