#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Layouts.h"

/// A clipped view of a longer widget, moved by dragging or by the wheel.
class ScrollView : public Control {
public:
    /// Also makes `content`, which fits whatever layout it is given and is at least as long as the view.
    static ScrollView& Create(Object& parent, std::string name, Direction direction = Direction::Down);

    Direction direction = Direction::Down;
    Ref<Widget> content;
    Ref<Widget> thumb;  ///< Optional: slides along the view to show the offset; hidden when all fits.

    /// How far it has been scrolled, from 0 at the start. A list's is the same as `content->position.y`.
    float Offset() const;
    void ScrollTo(float offset);
    void OnWheel(float notches);

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override { dragging = false; }
    bool KeepsDrag() const override { return true; }
    void ShowState(Painter&, Rect) const override {}
    void LateUpdate() override;

private:
    int AxisIndex() const { return direction == Direction::Right ? 0 : 1; }
    /// Moving the content this way along the axis raises the offset.
    float Sign() const { return direction == Direction::Right ? -1.f : 1.f; }
    void Slide(float offset);
    void PlaceThumb();

    bool dragging = false;
    float lastPoint = 0;
    float lastOffset = 0;
    float speed = 0;  ///< Units a second; what is left of a fling or of the wheel.
};
