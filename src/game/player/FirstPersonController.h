#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterBody.h"
#include "game/player/CameraMotion.h"
#include "game/player/InputData.h"
#include "game/player/MouseLook.h"
#include "game/startup/PrefsSO.h"

namespace Kestro::Common::FPSController {

/// Runs and jumps the CharacterBody of its object. Steering takes effect at once, in the air too. A held jump jumps
/// again on landing, and a player who walks off an edge sinks steadily and still has one jump.
class FirstPersonController : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<InputSystem::InputData> input;
    Ref<Camera> m_Camera;

    float m_WalkSpeed = 0, m_RunSpeed = 0;  ///< Metres a second, as are the next two.
    float m_JumpSpeed = 0;
    float m_StickToGroundForce = 0;  ///< Under the run speed, the player skips down ramps.
    float m_GravityMultiplier = 0;
    MouseLook m_MouseLook;

    bool m_UseFovKick = false;
    FovKick m_FovKick;
    bool m_UseHeadBob = false;
    HeadBob m_HeadBob;
    JumpBob m_JumpBob;

    float m_StepInterval = 0;            ///< Of the step cycle, which advances at about twice the speed.
    float m_RunstepLenghten = 0;         ///< Below 1, running steps are longer.
    std::vector<Clip> m_FootstepSounds;  ///< The first is the one played last.
    Clip m_JumpSound, m_LandSound;

    void ResetSpeed() { m_MoveDir = Vec3(0); }

    /// Teleports the player and levels his view.
    void PlaceAt(Vec3 position, Quat rotation);

    void OnEnable() override { ResetSpeed(); }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void RotateView();
    float ChooseSpeed();
    Vec3 Heading() const;
    bool IsMoving() const;
    void ProgressStepCycle(float pace);
    void UpdateCameraPosition(float pace);
    void Push(const Hit& hit);
    bool PlaySound(const Clip& clip);
    void PlayFootStepAudio();

    Ref<CharacterBody> body;
    Ref<AudioSource> m_AudioSource;
    Vec3 m_MoveDir{0};  ///< The velocity.
    CollisionFlags m_CollisionFlags;
    bool m_IsWalking = true;
    bool viewIsWide = false;
    bool m_Jump = false;     ///< A jump is wanted.
    bool m_Jumping = false;  ///< In a jump that has not landed yet.
    bool m_PreviouslyGrounded = false;
    Vec3 m_OriginalCameraPosition{0};
    float m_StepCycle = 0, m_NextStep = 0;
};

}  // namespace Kestro::Common::FPSController
