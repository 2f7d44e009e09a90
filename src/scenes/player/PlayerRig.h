#pragma once

#include "engine/render/Camera.h"
#include "game/player/FirstPersonController.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerColliderControl.h"
#include "game/player/PortalManager.h"

/// The local player, as the game and the editor's test play both use him. PlayerShape.h has his measures.
struct PlayerRig {
    Object& player;  ///< Tagged "Player".
    Camera& camera;  ///< On a child of the player.
    AudioSource& sounds;
    Kestro::Common::FPSController::FirstPersonController& controller;
    Kestro::Game::PlayerColliderControl& collisions;  ///< Its portal event is bound; the scene binds the other three.

    // These are on objects beside the player, so they go on working while he is switched off.
    Kestro::Common::InputSystem::InputManager& inputManager;
    Kestro::Common::InputSystem::InputData& inputData;
    Kestro::Common::PortalManager& portals;
};

PlayerRig BuildPlayerRig(AudioSystem& audio);
