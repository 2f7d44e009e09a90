#pragma once

#include "engine/core/Object.h"

namespace Kestro::Common::FPSController {

/// Turns the body and pitches the camera. The body's turn is kept in the world's space, so that stepping onto a
/// platform that faces another way does not spin the view.
class MouseLook {
public:
    float mouse_x = 0, mouse_y = 0;            ///< This frame's look input.
    float XSensitivity = 5, YSensitivity = 5;  ///< Degrees per look unit.
    bool clampVerticalRotation = true;
    float MinimumX = -90, MaximumX = 90;  ///< Degrees of pitch.
    bool smooth = false;
    float smoothTime = 5;  ///< Easing rate, per second.
    bool lockCursor = true;

    void Init(const Object& character, const Object& camera) { SetLook(character.Rotation(), camera.LocalRotation()); }
    /// The next look step applies them.
    void SetLook(Quat character, Quat camera);

    void LookRotation(Object& character, Object& camera);
    void UpdateCursorLock();

private:
    Quat m_CharacterTargetRot, m_CameraTargetRot;
    bool m_cursorIsLocked = true;
};

}  // namespace Kestro::Common::FPSController
