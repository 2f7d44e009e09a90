/*
 * Gathers window events into per-frame input state that the rest of the program polls.
 * `BeginFrame` must come before the frame's events go to `Apply`, since it clears the presses,
 * releases and movements of the last one. Cursor capture is kept apart: `Lock` and `Unlock` note a
 * wish, and `Settle` weighs it against focus and the need for a pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>

#include "engine/core/ProcessWide.h"
#include "engine/platform/Platform.h"

namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
constexpr std::int64_t mouseFinger = -1;

struct State {
    Keys held, down, up;
    Keys releasing;      ///< Released in the frame they were pressed; they last until the next, so no tap is missed.
    Keys heldOnWidgets;  ///< Mouse buttons only.
    std::vector<Touch> touches;
    bool touchSeen = false;
    bool focused = true;
    bool lockWanted = false;
    bool captured = false;
};

ProcessWide<State> state;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

// Keys that are not held are dropped, so a stray release reports nothing. Those pressed in this
// frame stay held and wait in `releasing`; the rest go up at once.
void Release(Keys keys) {
    keys &= state->held;
    state->releasing |= keys & state->down;
    keys &= ~state->down;
    state->up |= keys;
    state->held &= ~keys;
}

Touch& TouchOf(std::int64_t finger) {
    // The reference holds only until `touches` next changes, so callers use it at once.
    const auto found = std::ranges::find(state->touches, finger, &Touch::finger);
    return found != state->touches.end() ? *found : state->touches.emplace_back(Touch{finger});
}

void Lift(std::int64_t finger) {
    std::erase_if(state->touches, [finger](const Touch& touch) { return touch.finger == finger; });
}

void Move(Touch& touch, Vec2 position, Vec2 delta) {
    touch.position = position;
    // Adds up, as several moves may arrive in a frame: 3 and then 4 make 7.
    touch.delta += delta;
}

}  // namespace

bool Input::KeyDown(Key key) { return state->down[Bit(key)]; }
bool Input::KeyUp(Key key) { return state->up[Bit(key)]; }
bool Input::KeyHeld(Key key) { return state->held[Bit(key)]; }
bool Input::AnyKeyHeld() { return state->held.any() || state->heldOnWidgets.any(); }
const std::vector<Touch>& Input::Touches() { return state->touches; }
bool Input::TouchSeen() { return state->touchSeen; }

void Input::BeginFrame() {
    // `down` must be cleared before the call below, or Release would put the waiting keys off
    // again. A tap within frame 1 thus reads as down in frame 1 and up in frame 2.
    state->down = state->up = {};
    Release(std::exchange(state->releasing, {}));
    // The captured mouse has no lifting event, so its touch lasts one frame and is made anew by
    // the next move.
    Lift(mouseFinger);
    for (Touch& touch : state->touches) touch.delta = {};
}

void Input::ReleaseKeys() { Release(state->held); }

void Input::Apply(const InputEvent& event, bool takenByWidget) {
    using enum InputEvent::Type;
    const std::size_t bit = Bit(event.key);
    switch (event.type) {
        case KeyDown:
            if (takenByWidget) {
                // A press on a widget does not show in KeyDown or KeyHeld, but AnyKeyHeld still
                // sees a mouse button.
                state->heldOnWidgets[bit] = event.key >= Key::MouseLeft;
            } else if (!event.repeat) {
                state->held[bit] = state->down[bit] = true;
                // A second press in the same frame cancels the waiting release, so the key stays
                // held.
                state->up[bit] = state->releasing[bit] = false;
            }
            break;
        case KeyUp:
            state->heldOnWidgets[bit] = false;
            // Goes ahead whether or not a widget took the event, so a key pressed outside a widget
            // cannot stick.
            Release(Keys().set(bit));
            break;
        case CapturedMove:
            // The position is the same for each such move; the motion is in the delta.
            Move(TouchOf(mouseFinger), Vec2(Screen::PixelSize()) * Vec2(0.75f, 0.5f), event.delta);
            break;
        case TouchDown:
        case TouchMove:
            state->touchSeen = true;
            Move(TouchOf(event.finger), event.position, event.delta);
            break;
        case TouchUp:
            Lift(event.finger);
            break;
        case FocusLost:
            state->focused = false;
            state->heldOnWidgets = {};
            state->touches.clear();
            ReleaseKeys();
            break;
        case FocusGained:
            state->focused = true;
            break;
        default:
            break;
    }
}

void Cursor::Lock() { state->lockWanted = true; }
void Cursor::Unlock() { state->lockWanted = false; }
bool Cursor::IsCaptured() { return state->captured; }

void Cursor::Settle(bool pointerNeeded) {
    const bool capture = state->lockWanted && state->focused && !pointerNeeded;
    // The window is told only when the outcome changes, so this may run each frame.
    if (std::exchange(state->captured, capture) != capture) Platform::Get().window->CaptureCursor(capture);
}
