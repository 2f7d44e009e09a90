#pragma once

#include "engine/physics/RigidBody.h"

/// Lets a new prop take the place of the props that it overlaps. Templates carry it switched off: the editor switches
/// it on for a prop that the player places, so loading a map never removes anything.
class PropOverlapControl : public Component {
public:
    void Start() override { StartRoutine(RemoveOverlaps()); }

private:
    Routine RemoveOverlaps();
    void OnCollisionEnter(const Collision& collision);
};
