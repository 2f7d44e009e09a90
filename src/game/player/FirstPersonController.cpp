/*
 * Turns input into the motion of the player's body, and that motion into footsteps and camera
 * movement. Update turns the view, takes the jump key and notices landings; FixedUpdate builds
 * m_MoveDir, moves the body and then drives steps and bob from the resulting velocity. Both use
 * the body that Start finds.
 */
#include "game/player/FirstPersonController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace Kestro::Common::FPSController {

void FirstPersonController::PlaceAt(Vec3 position, Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    m_Camera->Owner().SetLocalRotation({});
    // The mouse look is given the same rotations as the objects, so that its next turn starts from
    // them.
    m_MouseLook.SetLook(rotation, {});
}

void FirstPersonController::Start() {
    body = Owner().Require<CharacterBody>();
    body->onHit.Add(*this, &FirstPersonController::Push);
    m_AudioSource = Owner().Require<AudioSource>();
    // Taken before any bob has moved the camera, since this is the place it returns to.
    m_OriginalCameraPosition = m_Camera->Owner().LocalPosition();
    m_FovKick.Setup(*m_Camera);
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_MouseLook.Init(Owner(), m_Camera->Owner());
}

void FirstPersonController::Update() {
    RotateView();
    m_Jump = input->jump;

    const bool grounded = body->IsGrounded();
    if (grounded && !m_PreviouslyGrounded) {
        m_JumpBob.Begin();
        // Puts the next footstep half a unit of the cycle away, so that it does not sound on top
        // of the landing.
        if (PlaySound(m_LandSound)) m_NextStep = m_StepCycle + 0.5f;
        m_Jumping = false;
        m_MoveDir.y = 0;
    }
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void FirstPersonController::FixedUpdate() {
    const float speed = ChooseSpeed();
    const Vec3 heading = Heading();
    m_MoveDir.x = heading.x * speed;
    m_MoveDir.z = heading.z * speed;

    if (m_Jumping && !body->IsGrounded()) {
        m_MoveDir += Physics::gravity * m_GravityMultiplier * Time::fixedDelta;
    } else if (std::exchange(m_Jump, false)) {
        // The exchange has used up the key press, so a second fixed step in the same frame cannot
        // jump again.
        m_MoveDir.y = m_JumpSpeed;
        m_Jumping = true;
        PlaySound(m_JumpSound);
    } else {
        m_MoveDir.y = -m_StickToGroundForce;
        m_Jumping = false;  // Here too, or a landing between two frames would go unnoticed.
    }
    m_CollisionFlags = body->Move(m_MoveDir * Time::fixedDelta);

    const float pace = glm::length(body->Velocity()) + speed * (m_IsWalking ? 1 : m_RunstepLenghten);
    ProgressStepCycle(pace);
    UpdateCameraPosition(pace);
    m_MouseLook.UpdateCursorLock();
}

void FirstPersonController::RotateView() {
    m_MouseLook.mouse_x = input->look_x * Prefs->Sensitivity();
    m_MouseLook.mouse_y = input->look_y * Prefs->Sensitivity();
    m_MouseLook.LookRotation(Owner(), m_Camera->Owner());
}

float FirstPersonController::ChooseSpeed() {
    m_IsWalking = !input->run;
    // Running on the spot does not widen the view; it follows as soon as he moves.
    if (m_UseFovKick && viewIsWide == m_IsWalking && IsMoving()) {
        viewIsWide = !m_IsWalking;
        // Ends an ease still under way, or two routines would write the same field of view.
        StopRoutines();
        StartRoutine(viewIsWide ? m_FovKick.Widen(*m_Camera) : m_FovKick.Narrow(*m_Camera));
    }
    return m_IsWalking ? m_WalkSpeed : m_RunSpeed;
}

// Takes the part that points into the ground out of the wanted direction, so the heading follows a
// slope. Normalizing keeps diagonals from being faster. FixedUpdate uses only x and z, so straight
// up a 45 degree slope about 0.71 of the speed is left horizontally.
Vec3 FirstPersonController::Heading() const {
    const Object& player = Owner();
    Vec3 wanted = player.Forward() * input->direction.z + player.Right() * input->direction.x;
    const Ray down{player.Position(), -Axis::up};
    if (const auto ground = Physics::SphereCast(down, body->radius, body->height / 2, Physics::Triggers::Ignore))
        wanted -= ground->normal * glm::dot(wanted, ground->normal);
    return Normalized(wanted);
}

bool FirstPersonController::IsMoving() const { return LengthSquared(body->Velocity()) > 1e-4f; }

void FirstPersonController::ProgressStepCycle(float pace) {
    // Needs both motion and a held direction, so a player who is merely carried along makes no
    // steps.
    if (IsMoving() && (input->direction.x != 0 || input->direction.z != 0)) m_StepCycle += pace * Time::fixedDelta;
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
}

void FirstPersonController::UpdateCameraPosition(float pace) {
    if (!m_UseHeadBob) return;
    Object& camera = m_Camera->Owner();
    Vec3 position = camera.LocalPosition();
    // The camera still holds the last dip, and without this reset the dips would add up.
    position.y = m_OriginalCameraPosition.y;
    if (IsMoving() && body->IsGrounded()) position = m_HeadBob.Advance(pace);
    camera.SetLocalPosition(position - Axis::up * m_JumpBob.Dip());
}

void FirstPersonController::Push(const Hit& hit) {
    // Whatever the player only stands on is not pushed.
    if (m_CollisionFlags == CollisionFlags{.below = true}) return;
    if (auto* pushed = hit.collider->Owner().GetInParents<RigidBody>()) pushed->AddImpulse(body->Velocity() * 0.1f);
}

bool FirstPersonController::PlaySound(const Clip& clip) {
    if (!m_AudioSource->IsEnabled()) return false;
    m_AudioSource->clip = clip;
    m_AudioSource->Play();
    return true;
}

void FirstPersonController::PlayFootStepAudio() {
    if (!body->IsGrounded() || !m_AudioSource->IsEnabled() || m_FootstepSounds.size() < 2) return;
    // The front clip is the one played last, and the draw starts at 1, so no clip plays twice
    // running. With four clips it picks from 1 to 3; with fewer than two there would be nothing to
    // draw.
    std::swap(m_FootstepSounds.front(), m_FootstepSounds[Random::Range(1, static_cast<int>(m_FootstepSounds.size()))]);
    m_AudioSource->PlayOneShot(m_FootstepSounds.front());
}

}  // namespace Kestro::Common::FPSController
