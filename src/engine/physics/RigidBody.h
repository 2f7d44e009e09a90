#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Physics.h"

/// Makes the solid colliders on its object and below it report what they touch. Unless it is frozen or kinematic,
/// one with a ConvexCollider also falls and can be pushed about; it slides and never tumbles.
class RigidBody : public Component {
public:
    bool frozen = false;
    bool isKinematic = false;  ///< Moved by its transform alone.
    float mass = 1;            ///< Kilograms.
    Vec3 velocity{0};

    /// Once for each collider that it comes to touch: when it starts, and in the fixed steps after that.
    Event<const Collision&> onCollisionEnter;

    void AddImpulse(Vec3 impulse);

    void Start() override { ReportContacts(); }
    void FixedUpdate() override;

private:
    void Fly();
    void ReportContacts();

    std::vector<Ref<Collider>> touching;
};
