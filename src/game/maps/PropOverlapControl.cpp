/*
 * Gives a new prop a frozen body for five frames, destroys the props reported as touching it, and
 * then removes both the body and itself.
 */
#include "game/maps/PropOverlapControl.h"

#include "game/maps/MapItemsConfigSO.h"
#include "game/maps/Prop.h"

using namespace Kestro::BuildSystem;

Routine PropOverlapControl::RemoveOverlaps() {
    auto& body = Owner().Add<RigidBody>();
    body.frozen = true;
    body.onCollisionEnter.Add(*this, &PropOverlapControl::OnCollisionEnter);
    // Collisions arrive through the callback while this waits; once the body is gone, no more are
    // heard.
    for (int frame = 0; frame < 5; ++frame) co_await EndOfFrame();
    body.Destroy();
    Destroy();
}

void PropOverlapControl::OnCollisionEnter(const Collision& collision) {
    const Object& part = collision.collider.Owner();
    if (!part.Parent()) return Log::Warning("colParent null");
    // The collider sits on a part, so the search for the whole prop starts from the part's parent.
    Object* other = BuildableOf(*part.Parent());
    if (!other) return Log::Warning("go null");
    if (!other->Get<Props::Prop>()) return Log::Warning("Colprop null");
    if (Owner().IsAboutToBeDestroyed()) return;  // Two new props must not remove each other.

    Log::Warning("colProp: {}", other->name);
    Log::Warning("contactCount: {}", collision.contactCount);
    other->Destroy();
}
