#pragma once

#include <map>
#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

class InputField;

/// Offers input to the widgets before the game sees it.
class WidgetInput {
public:
    static WidgetInput& Get();

    /// Whether a widget took the event.
    bool Take(const InputEvent& event);

    /// Whether a Modal is open, so that the cursor must stay free.
    bool NeedsPointer() const;

    /// The control that a press at this point of the canvas would reach, or null.
    Control* ControlAt(Vec2 point) const;

    /// The controls that no Modal covers, front to back.
    std::vector<Control*> ReachableControls() const;

    InputField* Focused() const { return focused.Get(); }
    void SetFocus(InputField* field);

    bool IsHovered(const Control& control) const { return hovered.Get() == &control; }
    bool IsPressed(const Control& control) const;
    void UpdateHover(const std::vector<Widget*>& roots);

    /// Ends whatever was going on with a control that has been hidden.
    void Forget(Control& control);

private:
    struct Press {
        Ref<Control> control;
        Vec2 start;
    };

    bool OnKeyDown(const InputEvent& event, Vec2 point);
    bool OnPress(std::int64_t pointer, Vec2 point);
    void OnMove(std::int64_t pointer, Vec2 point);
    /// Without a point the press is called off, and is no click.
    void OnRelease(std::int64_t pointer, std::optional<Vec2> point);
    bool OnWheel(Vec2 point, float notches) const;
    bool OnShortcut(Key key) const;

    std::map<std::int64_t, Press> presses;  ///< By finger.
    std::optional<Vec2> cursor;
    Ref<Control> hovered;
    Ref<InputField> focused;
    std::int64_t shortcutFocusFrame = -1;
};
