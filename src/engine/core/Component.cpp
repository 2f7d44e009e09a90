/*
 * Passes a component's requests to its owner, the world or the world's scheduler. StartRoutine and
 * AddTimer set `scheduled` before they reach the scheduler, and StopRoutines and CancelTimers
 * leave the scheduler alone while that flag is unset.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Component::SetEnabled(bool enable) {
    enabled = enable;
    World::Get().Refresh(*this);
}

void Component::SetActive(bool active) { owner->SetActive(active); }

void Component::Destroy() { World::Get().DestroyLater(*this); }

void Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !owner->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on '{}', which is inactive", owner->name);
        return;
    }
    scheduled = true;
    World::Get().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (scheduled) World::Get().scheduler.StopRoutines(*this);
}

void Component::AddTimer(MethodKey key, double delay, std::optional<double> period, std::function<void()> call) {
    // After destruction the call is dropped silently, where StartRoutine logs an error.
    if (IsDestroyed()) return;
    scheduled = true;
    World::Get().scheduler.AddTimer(*this, key, delay, period, std::move(call));
}

void Component::CancelTimers(std::optional<MethodKey> key) {
    if (scheduled) World::Get().scheduler.CancelTimers(*this, key);
}
