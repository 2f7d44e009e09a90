#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/TriggerListener.h"

namespace Kestro::Common::FPSController {
class FirstPersonController;
}

using MyVector3Event = Event<Vec3, Quat>;
using PortalEvent = Event<Vec3, const std::string&>;

/// Passes on what enters the trigger of its object.
class TriggerCheck : public TriggerListener {
public:
    Event<Collider&> OnTriggerEnterEvent;

    void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent.Raise(other); }
};

/// Feels for the ground below one point of the player's feet. "Zemin" is ground that kills.
class RaycastCheck : public Component {
public:
    Vec3 dir{0, -0.2f, 0};  ///< In the world's space; its length is the probe's reach.
    bool raycastHit = false;
    bool raycastHitZemin = false;

    void Probe();
};

namespace Kestro::Game {

/// Tells what the player has touched: the finish, a checkpoint, a portal, or something deadly.
class PlayerColliderControl : public Component {
public:
    Ref<Common::FPSController::FirstPersonController> fpsController;
    double resetY = -25;  ///< Below this height the player dies.
    float spaceY = 10;    ///< From the map's lowest point down to that height.

    /// Once per death, however many volumes and probes report it; never while the controller is switched off.
    Event<> OnPlayerDown;
    Event<> OnLavelComplete;          ///< "Level complete": the finish.
    MyVector3Event OnCheckpointSave;  ///< The checkpoint's position and the player's rotation.
    PortalEvent OnPortalTeleport;     ///< The portal's position and layer.

    Ref<TriggerCheck> bottomTrigger, sideTopTrigger;
    std::vector<Ref<RaycastCheck>> zeminRays;

    void SetResetY(double miny) { resetY = miny - spaceY; }

    /// Puts the player on the start box, at rest and facing its way. Without a start box he stays where he is.
    void Respawn();

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override { CheckGround(); }
    void OnDisable() override;

private:
    void OnBottomEntered(Collider& other);
    void OnSideTopEntered(Collider& other);
    void ProcessTrigger(const Object& other);
    void CheckGround();
    void CheckHeight();
    void Die(std::string_view cause);

    std::int64_t lastTeleported = 0;  ///< A frame number.
    std::int64_t lastDeathStep = -1;
};

}  // namespace Kestro::Game
