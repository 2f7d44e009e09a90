#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Widget.h"

/// Makes a widget answer to the pointer. Points are in canvas units.
class Control : public WidgetPart {
public:
    bool interactable = true;

    /// Clicks the control while it is shown and no Modal lies in front of it. The game does not see that key press.
    /// A mouse button works as a shortcut only while the cursor is captured.
    Key shortcut = Key::None;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// Pressed and released on it.
    virtual void OnClick() {}

    /// Whether a drag stays with it; otherwise a scroll view around it takes over.
    virtual bool KeepsDrag() const { return false; }

    /// Adjusts how it is painted for hover, press and being unusable.
    virtual void ShowState(Painter& painter, Rect bounds) const;

    void OnEnable() override { Area().control = this; }
    void OnDisable() override;
};

class Button : public Control {
public:
    Event<> onClick;
    /// For buttons that are held, such as the movement buttons.
    Event<> onPointerDown, onPointerUp;

    void OnPress(Vec2) override { onPointerDown.Raise(); }
    void OnRelease() override { onPointerUp.Raise(); }
    void OnClick() override { onClick.Raise(); }
};

class Toggle : public Control {
public:
    Ref<Object> mark;  ///< Shown while it is on.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnCreate() override { SetOn(on); }
    void OnClick() override { SetOn(!on); }

private:
    bool on = false;
};

/// A value along the widget's width. Not interactable, it is a progress bar.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    float step = 0;    ///< Dragging snaps to multiples of this.
    Ref<Widget> fill;  ///< Its right anchor follows the value.
    Ref<Widget> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Held within the bounds. Raises the event when that changes the value.
    void SetValue(float newValue);

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrag() const override { return true; }
    void ShowState(Painter&, Rect) const override {}
    void LateUpdate() override;

private:
    float value = 0;
};

/// Marks a widget as a window: while it is shown the cursor is free, and neither the pointer nor a shortcut reaches
/// what lies behind it.
class Modal : public Component {};
