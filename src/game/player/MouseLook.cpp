/*
 * Adds the look input to two stored target rotations and turns the objects to those, at once or
 * eased. The targets hold the view, so a rotation set on the objects from outside is overridden at
 * the next look step unless it is also given to SetLook.
 */
#include "game/player/MouseLook.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Kestro::Common::FPSController {

void MouseLook::SetLook(Quat character, Quat camera) {
    m_CharacterTargetRot = character;
    m_CameraTargetRot = camera;
}

void MouseLook::LookRotation(Object& character, Object& camera) {
    // Normalised at each step, or rounding errors would build up over many products.
    m_CharacterTargetRot = Normalized(m_CharacterTargetRot * Yaw(mouse_x * XSensitivity));

    // As an angle, so that a violent flick stops at the bound instead of coming round from behind.
    float pitch = glm::degrees(2 * std::atan(m_CameraTargetRot.x / m_CameraTargetRot.w)) - mouse_y * YSensitivity;
    // From a pitch of -80, a mouse_y of 4 at sensitivity 5 leads to -100, which is held at -90.
    if (clampVerticalRotation) pitch = std::clamp(pitch, MinimumX, MaximumX);
    // Rebuilt from the pitch alone, so the camera never gathers yaw or roll.
    m_CameraTargetRot = Euler(pitch, 0, 0);

    const float blend = smoothTime * Time::Delta();
    character.SetRotation(smooth ? Slerp(character.Rotation(), m_CharacterTargetRot, blend) : m_CharacterTargetRot);
    camera.SetLocalRotation(smooth ? Slerp(camera.LocalRotation(), m_CameraTargetRot, blend) : m_CameraTargetRot);
    UpdateCursorLock();
}

void MouseLook::UpdateCursorLock() {
    if (!lockCursor) return;
    if (Input::KeyUp(Key::Escape))
        m_cursorIsLocked = false;
    else if (Input::KeyUp(Key::MouseLeft))
        m_cursorIsLocked = true;
    m_cursorIsLocked ? Cursor::Lock() : Cursor::Unlock();
}

}  // namespace Kestro::Common::FPSController
