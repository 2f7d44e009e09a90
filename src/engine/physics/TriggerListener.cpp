/*
 * Tells each enabled listener which colliders enter and leave the trigger volumes on its own
 * object. ReportAll first reads what every listener touches, then has those with a changed list
 * raise their exits and enters. The list `inside` holds what has been announced and is updated
 * before each handler runs, so Contains agrees with the event being handled.
 */
#include "engine/physics/TriggerListener.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/physics/Physics.h"

namespace {

ProcessWide<std::vector<TriggerListener*>> listeners;

}  // namespace

bool TriggerListener::Contains(const Object& object) const {
    return std::ranges::any_of(inside, [&](const Ref<Collider>& each) { return each && &each->Owner() == &object; });
}

void TriggerListener::OnEnable() { listeners->push_back(this); }

void TriggerListener::OnDisable() {
    std::erase(*listeners, this);
    // The list is emptied before the handlers run, so none of these exits can be raised a second
    // time from within one.
    for (const Ref<Collider>& other : std::exchange(inside, {}))
        if (other) OnTriggerExit(*other);
}

void TriggerListener::ReportAll() {
    struct Reading {
        Ref<TriggerListener> listener;
        Vec3 position;
        std::vector<Ref<Collider>> touching;
    };
    // All look before any reports, so that what a handler does is heard in the next step.
    std::vector<Reading> changes;
    // Lists are compared in order, so the same colliders in another order also count as a change,
    // but Report then finds nothing to raise.
    for (TriggerListener* listener : *listeners)
        if (auto touching = listener->Touching(); touching != listener->inside)
            changes.push_back({listener, listener->Owner().Position(), std::move(touching)});
    // The Ref is tested because a handler earlier in this loop may have destroyed the listener.
    for (const auto& [listener, position, touching] : changes)
        if (listener) listener->Report(touching, position);
}

std::vector<Ref<Collider>> TriggerListener::Touching() const {
    std::vector<Ref<Collider>> touching;
    for (const Collider* volume : Owner().GetInTree<Collider>()) {
        // This relies on GetInTree giving the object's own colliders before those below it.
        if (&volume->Owner() != &Owner()) break;
        if (!volume->isTrigger || !volume->IsActiveAndEnabled()) continue;
        for (const Collision& collision : Physics::Overlap(*volume))
            if (!std::ranges::count(touching, Ref<Collider>(collision.collider)))
                touching.push_back(collision.collider);
    }
    return touching;
}

void TriggerListener::Report(const std::vector<Ref<Collider>>& touching, Vec3 sensedAt) {
    // Once a handler has teleported it, the rest of what it touched at the old place is no longer news.
    const auto stillThere = [&] { return IsActiveAndEnabled() && Owner().Position() == sensedAt; };

    // Loops over a copy, since both the erase and the handlers can change `inside`. An erase that
    // removes nothing means that the exit has already been dealt with. A destroyed collider is
    // dropped without an event.
    for (const Ref<Collider>& other : std::vector(inside)) {
        if (std::ranges::count(touching, other) || !std::erase(inside, other)) continue;
        if (other) Guarded([&] { OnTriggerExit(*other); });
    }
    for (const Ref<Collider>& other : touching) {
        // A skipped collider is not added to `inside`, so if it is still touched in the next step,
        // it is reported then.
        if (!other || !stillThere() || std::ranges::count(inside, other)) continue;
        inside.push_back(other);
        Guarded([&] { OnTriggerEnter(*other); });
    }
}
