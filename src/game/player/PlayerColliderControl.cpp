/*
 * Turns contacts of the player's two trigger volumes into events for the finish, checkpoints,
 * portals and death, and regularly checks for a fall below the map. What a contact means depends
 * on the layer or tag of the object touched. The side and top volume kills on touching deadly
 * ground, while the bottom volume first lets the rays judge the footing. Deaths found here all go
 * through Die, which drops repeats.
 */
#include "game/player/PlayerColliderControl.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/player/BaslangicKutu.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PortalManager.h"

namespace {

// After a teleport in frame 100, frame 106 is the first in which a portal works again. Without the
// gap, a portal at the point of arrival could send the player straight on.
constexpr int framesBetweenPortals = 6;

bool IsDeadly(const Object& object) { return object.layer == "zemin" || object.Tag() == "zemin"; }

}  // namespace

void RaycastCheck::Probe() {
    // The length of dir is also the reach of the ray. Triggers are ignored, so that a checkpoint's
    // volume, say, does not pass for ground.
    const auto hit =
        Physics::Raycast({Owner().Position(), Normalized(dir)}, glm::length(dir), Physics::Triggers::Ignore);
    raycastHit = hit.has_value();
    raycastHitZemin = hit && IsDeadly(hit->collider->Owner());
}

namespace Kestro::Game {

void PlayerColliderControl::Respawn() {
    // Done even without a start box, when the player stays where he is; GameScene calls again once
    // the map has loaded.
    fpsController->ResetSpeed();
    if (const auto* box = BaslangicKutu::Newest()) fpsController->PlaceAt(box->SpawnPoint(), box->Owner().Rotation());
}

void PlayerColliderControl::OnEnable() {
    bottomTrigger->OnTriggerEnterEvent.Add(*this, &PlayerColliderControl::OnBottomEntered);
    sideTopTrigger->OnTriggerEnterEvent.Add(*this, &PlayerColliderControl::OnSideTopEntered);
}

void PlayerColliderControl::Start() { Repeat(0, 1, &PlayerColliderControl::CheckHeight); }

void PlayerColliderControl::OnDisable() {
    for (const auto& volume : {bottomTrigger, sideTopTrigger})
        if (volume) volume->OnTriggerEnterEvent.Remove(*this);
}

void PlayerColliderControl::OnBottomEntered(Collider& other) {
    ProcessTrigger(other.Owner());
    CheckGround();
}

void PlayerColliderControl::OnSideTopEntered(Collider& other) {
    ProcessTrigger(other.Owner());
    if (IsDeadly(other.Owner())) Die("OnPlayerDown.Invoke();");
}

void PlayerColliderControl::ProcessTrigger(const Object& other) {
    if (other.layer == "bitis") {
        Log::Info("OnLavelComplete.Invoke();");
        OnLavelComplete.Raise();
    } else if (other.layer == "checkpoint") {
        Log::Info("OnCheckpointSave.Invoke();");
        OnCheckpointSave.Raise(other.Position(), Owner().Rotation());
    } else if (Common::IsPortalLayer(other.layer) && Time::FrameCount() - lastTeleported >= framesBetweenPortals) {
        // Set before the event is raised, so that contacts caused by the teleport itself already
        // fall within the gap.
        lastTeleported = Time::FrameCount();
        Log::Info("OnPortalTeleport.Invoke();");
        OnPortalTeleport.Raise(other.Position(), other.layer);
    }
}

void PlayerColliderControl::CheckGround() {
    std::size_t hitCount = 0, zeminCount = 0;
    for (const auto& probe : zeminRays) {
        probe->Probe();
        hitCount += probe->raycastHit;
        zeminCount += probe->raycastHitZemin;
    }
    // A toe on safe ground saves him, unless another hangs in the air.
    const bool allHit = hitCount == zeminRays.size(), anyZemin = zeminCount > 0;
    // With four rays, four deadly hits kill, two deadly and two harmless do not, and one deadly,
    // two harmless and one miss do. Testing anyZemin keeps an empty list of rays, where 0 equals
    // 0, from counting as deadly.
    const bool allZemin = anyZemin && zeminCount == zeminRays.size();
    if (allZemin) Die("ray all hit all zemin");
    if (anyZemin && !allHit) Die("ray !allHit && anyZemin");
}

void PlayerColliderControl::CheckHeight() {
    // resetY comes from the map's lowest point, through SetResetY.
    if (Owner().Position().y < resetY) Die("OnPlayerDown.Invoke(); resetControl");
}

void PlayerColliderControl::Die(std::string_view cause) {
    // The controller is disabled while the end-of-run window is up, so nothing can kill the player
    // then. Several contacts can arrive in one physics step, and only the first may count as a
    // death.
    if (!fpsController->IsActiveAndEnabled() || lastDeathStep == Time::FixedStepCount()) return;
    // Noted before the event is raised, as its handlers may move the player and so lead back here.
    lastDeathStep = Time::FixedStepCount();
    Log::Info("{}", cause);
    OnPlayerDown.Raise();
}

}  // namespace Kestro::Game
