/*
 * Moves a body through one fixed step, then reports what its solid colliders newly touch. Fly adds
 * gravity, sweeps the convex shape and takes from the velocity whatever a surface stops, so the
 * velocity carries the result into the next step. ReportContacts compares this step's contacts
 * with the list kept from the last one.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Surroundings.h"

namespace {

constexpr float skin = 0.01f;
constexpr float friction = 0.6f;
constexpr int mostSlides = 3;

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!frozen && !isKinematic) velocity += impulse / mass;
}

void RigidBody::FixedUpdate() {
    if (!frozen && !isKinematic) Fly();
    ReportContacts();
}

void RigidBody::Fly() {
    const auto* collider = Owner().Get<ConvexCollider>();
    if (!collider) return;
    velocity += Physics::gravity * Time::fixedDelta;

    const Convex shape = collider->Shape(Owner().Position());
    // Gathered once for all the slides, which is enough because a slide only ever takes speed
    // away.
    const Surroundings surroundings(Owner(), shape, glm::length(velocity) * Time::fixedDelta + skin);
    Vec3 moved(0);
    // Each try sweeps the whole step again from the same start with the reduced velocity. If all
    // are blocked, the body stays put for this step.
    for (int i = 0; i < mostSlides; ++i) {
        const auto hit = surroundings.Sweep(shape, velocity * Time::fixedDelta, skin);
        if (!hit) {
            moved = velocity * Time::fixedDelta;
            break;
        }
        // It loses what it could not travel towards the surface, and some of the rest to friction.
        const float approach = -glm::dot(velocity, hit->normal);
        // At 4 m/s straight at a wall with steps of 0.02 s, the way is 0.08 m. A hit at 0.02 m
        // loses 3 m/s, and the 1 m/s left just covers the 0.02 m.
        const float lost = approach * (1 - hit->distance / (glm::length(velocity) * Time::fixedDelta));
        const Vec3 along = velocity + hit->normal * approach;
        // Friction takes at most the speed along the surface, so it can halt a slide but not
        // reverse it.
        velocity += hit->normal * lost - Normalized(along) * std::min(glm::length(along), friction * lost);
    }
    Owner().StepTo(Owner().Position() + moved);
}

void RigidBody::ReportContacts() {
    const std::vector<Ref<Collider>> before = std::exchange(touching, {});
    std::vector<Collision> fresh;
    for (const Collider* own : Owner().GetInTree<Collider>()) {
        if (own->isTrigger || !own->IsActiveAndEnabled()) continue;
        for (const Collision& collision : Physics::Overlap(*own, Physics::Triggers::Ignore)) {
            const Ref<Collider> other = collision.collider;
            if (other->IsPartOf(Owner()) || std::ranges::count(touching, other)) continue;
            touching.push_back(other);
            // Something touched in steps 1, 2 and 4 but not in 3 is reported in steps 1 and 4.
            if (!std::ranges::count(before, other)) fresh.push_back(collision);
        }
    }
    for (const Collision& collision : fresh) onCollisionEnter.Raise(collision);
}
