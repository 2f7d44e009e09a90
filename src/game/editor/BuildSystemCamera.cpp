/*
 * Moves and turns its object each frame from the shared input record, and does nothing without
 * one. Movement comes first, so it uses the heading from before this frame's look input.
 */
#include "game/editor/BuildSystemCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void BuildSystemCamera::Start() {
    if (!input) Log::Error("BuildSystemCamera input null");
}

void BuildSystemCamera::Update() {
    if (!input) return;
    if (Input::KeyDown(Key::MouseLeft)) Cursor::Lock();

    Object& camera = Owner();
    const Vec3 angles = EulerAngles(camera.LocalRotation()), wish = input->direction;
    // Only the yaw turns the forward wish, so looking down does not push the camera down.
    const Vec3 vz = Yaw(angles.y) * Vec3(0, 0, wish.z);
    const float step = (input->run ? move_speed2 : move_speed1) * Time::Delta();
    camera.SetPosition(camera.Position() + (camera.Right() * wish.x + Vec3(vz.x, wish.y, vz.z)) * step);

    // Left alone while nothing turns it, so that rounding does not make it creep.
    if (input->look_x == 0 && input->look_y == 0) return;
    // Angles above 180 become negative before the clamp: 350 counts as -10, where unconverted it
    // would be forced to the upper limit.
    const float pitch = (angles.x > 180 ? angles.x - 360 : angles.x) - input->look_y * rot_speed;
    camera.SetLocalRotation(
        Euler(std::clamp(pitch, -cam_limitangle, cam_limitangle), angles.y + input->look_x * rot_speed, 0));
}
