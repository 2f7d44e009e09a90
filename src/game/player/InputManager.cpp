/*
 * Keeps a set of held flags that keys and on-screen buttons both write to, and sums the held
 * directions in each frame's update. One table ties a button's word, key, flag and direction
 * together, so a new button needs a field in InputData and a row there. The flags change only on
 * press and release or when cleared, so keys that stay down must be picked up again after a
 * clearing.
 */
#include "game/player/InputManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/WidgetInput.h"

namespace Kestro::Common::InputSystem {
namespace {

struct Binding {
    std::string_view word;
    Key key;
    // A pointer to a member, so that one loop can read and write whichever flag the row names.
    bool InputData::*flag;
    Vec3 direction;
};

const Binding bindings[] = {
    {"left", Key::A, &InputData::left, {-1, 0, 0}}, {"right", Key::D, &InputData::right, {1, 0, 0}},
    {"fwd", Key::W, &InputData::fwd, {0, 0, 1}},    {"bck", Key::S, &InputData::bck, {0, 0, -1}},
    {"up", Key::Q, &InputData::up, {0, 1, 0}},      {"down", Key::E, &InputData::down, {0, -1, 0}},
    {"jump", Key::Space, &InputData::jump, {}},     {"run", Key::LeftShift, &InputData::run, {}},
};

constexpr float lookUnitsPerInch = 20.f / 3;

/// The diagonal. Measured every time, since a window can be resized.
float ScreenInch() {
    const float dpi = Screen::Dpi();
    // A reported density outside 25 to 1000, zero included, is replaced by 150. For example, 1920
    // by 1080 pixels at 96 dpi has a diagonal of about 2203 pixels, or 22.9 inches.
    return glm::length(Vec2(Screen::PixelSize())) / (dpi >= 25 && dpi <= 1000 ? dpi : 150);
}

}  // namespace

// Any on-screen button counts as the first input, jump included; among the keys, only those with a
// direction do.
void InputManager::PointerDown(const std::string& dir) {
    SetButton(dir, true);
    NoteInput();
}

void InputManager::OnEnable() {
    firstInput = false;
    TakeHeldKeys();
}

/// A player who goes on with his hand on the keys should not have to press them anew.
void InputManager::TakeHeldKeys() {
    for (const Binding& binding : bindings)
        if (Input::KeyHeld(binding.key)) Record().*binding.flag = true;
}

void InputManager::Start() { Cursor::Lock(); }

void InputManager::Update() {
    InputData& input = Record();
    // The old value shows the frame in which the window goes away. Keys held through it give no
    // new KeyDown, so they are read afresh then.
    const bool wasBehindWindow = std::exchange(behindWindow, WidgetInput::Get().NeedsPointer());
    if (behindWindow) return input.Clear();
    if (wasBehindWindow) TakeHeldKeys();

    ReadLook(input);

    bool moving = false;
    input.direction = Vec3(0);
    for (const Binding& binding : bindings) {
        bool& held = input.*binding.flag;
        if (Input::KeyDown(binding.key)) held = true;
        if (Input::KeyUp(binding.key)) held = false;
        if (!held || binding.direction == Vec3(0)) continue;
        input.direction += binding.direction;
        // Left and right together sum to zero but still count as moving, so the direction itself
        // cannot be tested for this.
        moving = true;
    }
    if (moving) {
        Cursor::Lock();
        NoteInput();
    }
    // Comes after the lock above, so that Escape wins in this frame even with a movement key held.
    if (Input::KeyDown(Key::Escape)) Cursor::Unlock();

    // In case a release was missed.
    if (Input::Touches().empty() && !Input::AnyKeyHeld()) input.ReleaseButtons();
}

void InputManager::OnDisable() {
    // The record may already be gone when the object is taken apart.
    if (auto* input = Owner().Get<InputData>()) input->Clear();
}

InputData& InputManager::Record() const { return Owner().Require<InputData>(); }

void InputManager::ReadLook(InputData& input) const {
    const Size screen = Screen::PixelSize();
    // Stays zero without a touch in the right half of the screen; of several there, the last
    // counts.
    Vec2 t_delta(0);
    for (const Touch& touch : Input::Touches())
        if (touch.position.x >= static_cast<float>(screen.x / 2)) t_delta = touch.delta;

    const float screenInch = ScreenInch();
    // The share of the screen swiped, times its diagonal in inches: a tenth of the width on a
    // 20-inch screen gives 0.1 * 20 * 20/3, about 13.3 units, at any resolution. The max avoids a
    // division by zero when the window has no size.
    const Vec2 look = t_delta / Vec2(glm::max(screen, 1)) * screenInch * lookUnitsPerInch;
    input.look_x = look.x;
    input.look_y = look.y;
}

void InputManager::SetButton(const std::string& dir, bool held) {
    InputData& input = Record();
    for (const Binding& binding : bindings)
        if (binding.word == dir) input.*binding.flag = held;
    // The on-screen run button moves the player forward as well, since run has no direction of its
    // own. The Shift key does not pass through here and sets run alone.
    if (dir == "run") input.fwd = held;
}

void InputManager::NoteInput() {
    if (!std::exchange(firstInput, true)) OnFirstInput.Raise();
}

}  // namespace Kestro::Common::InputSystem
