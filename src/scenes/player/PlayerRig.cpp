#include "scenes/player/PlayerRig.h"

#include "game/player/PlayerShape.h"

using namespace Kestro::Common;
using FPSController::FirstPersonController;
using Kestro::Game::PlayerColliderControl;

namespace {

/// So far above the player's soles.
Vec3 AtHeight(float height) { return Axis::up * (height - PlayerShape::originHeight); }

/// A jump rises 1.4 blocks and lasts two thirds of a second: 3 blocks at a walk, nearly 5 at a run.
void TuneMovement(FirstPersonController& controller) {
    controller.m_WalkSpeed = 4.6f;
    controller.m_RunSpeed = 7.2f;
    controller.m_JumpSpeed = 8.2f;
    controller.m_GravityMultiplier = 2.6f;
    controller.m_StickToGroundForce = 7.2f;
    controller.m_UseFovKick = true;
    controller.m_UseHeadBob = true;
    controller.m_StepInterval = 3.4f;
    controller.m_RunstepLenghten = 0.7f;
}

void GiveSounds(FirstPersonController& controller) {
    for (int i = 1; i <= 4; ++i)
        controller.m_FootstepSounds.push_back(AudioClip::Load(fmt::format("sounds/step{}.wav", i)));
    controller.m_JumpSound = AudioClip::Load("sounds/jump.wav");
    controller.m_LandSound = AudioClip::Load("sounds/land.wav");
}

/// A capsule between two heights above the soles.
TriggerCheck& BuildVolume(Object& player, std::string name, float radius, float bottom, float top) {
    Object& volume = player.AddChild(std::move(name));
    volume.Add<CapsuleCollider>(radius, top - bottom, AtHeight((bottom + top) / 2)).isTrigger = true;
    return volume.Add<TriggerCheck>();
}

void BuildSenses(Object& player, PlayerColliderControl& collisions) {
    // Both stick out of the body a little. The upper one stays clear of the floor, where the probes decide.
    constexpr float reach = 0.04f;
    collisions.bottomTrigger = BuildVolume(player, "BottomTrigger", PlayerShape::radius, -reach, 0.7f);
    collisions.sideTopTrigger =
        BuildVolume(player, "SideTopTrigger", PlayerShape::radius + reach, 0.25f, PlayerShape::height + reach);

    // A ring wider than he can overhang an edge, so that some probe always finds what he stands on.
    constexpr int probes = 8;
    for (int i = 0; i < probes; ++i) {
        Object& probe = player.AddChild("Probe");
        probe.SetLocalPosition(Yaw(360.f * i / probes) * Axis::forward * 0.3f + AtHeight(0.2f));
        auto& ray = probe.Add<RaycastCheck>();
        ray.dir = {0, -0.26f, 0};
        collisions.zeminRays.emplace_back(ray);
    }
}

}  // namespace

PlayerRig BuildPlayerRig(AudioSystem& audio) {
    // Before the player, who then acts on this frame's input.
    Object& input = Object::Create("Input");
    auto& inputData = input.Add<InputSystem::InputData>();
    auto& inputManager = input.Add<InputSystem::InputManager>();

    Object& player = Object::Create("Player");
    player.SetTag("Player");
    player.Add<CharacterBody>(PlayerShape::radius, PlayerShape::height, AtHeight(PlayerShape::height / 2));

    Object& eye = player.AddChild("PlayerCamera");
    eye.SetLocalPosition(AtHeight(PlayerShape::eyeHeight));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 74;

    auto& controller = player.Add<FirstPersonController>();
    controller.input = inputData;
    controller.m_Camera = camera;
    TuneMovement(controller);
    GiveSounds(controller);
    auto& sounds = player.Add<AudioSource>();
    sounds.SetEnabled(controller.Prefs->isFxActive());

    auto& portals = Object::Create("Portals").Add<PortalManager>();
    portals.audioSystem = audio;
    portals.m_player = player;

    auto& collisions = player.Add<PlayerColliderControl>();
    collisions.fpsController = controller;
    collisions.OnPortalTeleport.Add(portals, &PortalManager::Olay_PortalTeleport);
    BuildSenses(player, collisions);

    return {player, camera, sounds, controller, collisions, inputManager, inputData, portals};
}
