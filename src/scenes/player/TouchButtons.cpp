/*
 * Builds on-screen buttons that report presses and releases to the input manager under short words
 * such as "left" or "jump". They start hidden, and AwaitTouch shows them at the first touch. The
 * groups are returned separately, so that a caller can swap jumping for flying in the corner they
 * share.
 */
#include "scenes/player/TouchButtons.h"

#include "engine/input/Input.h"
#include "scenes/theme/Builders.h"

using Kestro::Common::InputSystem::InputManager;

namespace {

constexpr float padSize = 104;
constexpr float padPitch = padSize + 8;

// Sits on the holder and not on the buttons, because those start inactive and a component on them
// would not be updated. It switches itself off after the first touch, so the check is not
// repeated.
class AwaitTouch : public Component {
public:
    Ref<Object> buttons, keyHints;

    void Update() override {
        if (!Input::TouchSeen()) return;
        buttons->SetActive(true);
        if (keyHints) keyHints->SetActive(false);
        SetEnabled(false);
    }
};

/// `cell` counts buttons inward from the corner.
void HoldButton(Object& group, InputManager& input, const std::string& word, const std::string& icon, Vec2 corner,
                Vec2 cell, float size = padSize) {
    Button& button = Ui::BlankButton(group, "btnTouch_" + word, {}, Theme::glass.WithAlpha(0.4f));
    // The pitch is 104 + 8 = 112, so cell {1, 2} lies 112 across and 224 up from the margin of a
    // bottom corner.
    button.Area().Place(corner, Theme::margin + cell * padPitch, Vec2(size));
    Ui::Icon(button.Owner(), icon, size * 0.55f);
    // Both events must carry the same word, or the input manager would hear of a press without its
    // release.
    button.onPointerDown.Add(Bind(input, &InputManager::PointerDown, word));
    button.onPointerUp.Add(Bind(input, &InputManager::PointerUp, word));
}

}  // namespace

TouchButtons BuildTouchButtons(Object& canvas, InputManager& input, Object* keyHints) {
    Object& holder = Ui::Group(canvas, "TouchControls");
    Object& buttons = Ui::Group(holder, "TouchButtons");
    buttons.SetActive(false);
    auto& wait = holder.Add<AwaitTouch>();
    wait.buttons = buttons;
    wait.keyHints = keyHints;

    Object& steering = Ui::Group(buttons, "Steering");
    // The half cell puts left and right at a height of 56, midway between "bck" at 0 and "fwd" at
    // 112.
    HoldButton(steering, input, "left", "keyboard_arrow_left", Anchor::BottomLeft, {0, 0.5f});
    HoldButton(steering, input, "bck", "keyboard_arrow_down", Anchor::BottomLeft, {1, 0});
    HoldButton(steering, input, "right", "keyboard_arrow_right", Anchor::BottomLeft, {2, 0.5f});
    HoldButton(steering, input, "fwd", "keyboard_arrow_up", Anchor::BottomLeft, {1, 1});
    HoldButton(steering, input, "run", "directions_run", Anchor::BottomLeft, {1, 2});

    Object& jumping = Ui::Group(buttons, "Jumping");
    HoldButton(jumping, input, "jump", "upgrade", Anchor::BottomRight, {0.3f, 0.3f}, 150);

    Object& flying = Ui::Group(buttons, "Flying");
    HoldButton(flying, input, "down", "arrow_downward", Anchor::BottomRight, {0, 0});
    HoldButton(flying, input, "up", "arrow_upward", Anchor::BottomRight, {0, 1});
    flying.SetActive(false);

    return {steering, jumping, flying};
}
