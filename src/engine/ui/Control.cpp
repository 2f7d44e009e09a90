/*
 * Shows how controls respond to the pointer, and keeps the values of toggles and sliders. Both
 * store a new value before raising their event, so a listener that reads the control sees the new
 * state.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/ui/Painter.h"
#include "engine/ui/WidgetInput.h"

void Control::ShowState(Painter& painter, Rect bounds) const {
    if (!interactable) {
        painter.opacity *= 0.4f;
    } else if (WidgetInput::Get().IsPressed(*this)) {
        painter.wash = {0, 0, 0, 0.16f};
        // A button 100 units wide shrinks to 0.95 of its size. The floor of 60 keeps small ones
        // from shrinking further than to about 0.92.
        painter.ScaleAbout(bounds.Center(), 1 - 5 / std::max(bounds.Extent().x, 60.f));
    } else if (WidgetInput::Get().IsHovered(*this)) {
        painter.wash = {1, 1, 1, 0.14f};
    }
}

void Control::OnDisable() {
    Area().control = nullptr;
    WidgetInput::Get().Forget(*this);
}

void Toggle::SetOn(bool value) {
    if (mark) mark->SetActive(value);
    if (std::exchange(on, value) != value) onValueChanged.Raise(on);
}

void Slider::SetValue(float newValue) {
    // The inner `max` keeps the range valid for `clamp` if `maxValue` lies below `minValue`.
    newValue = std::clamp(newValue, minValue, std::max(minValue, maxValue));
    if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = Area().Bounds();
    const double dragged = std::lerp(minValue, maxValue, (point.x - track.min.x) / track.Extent().x);
    // Dividing by whole steps per unit gives cleaner decimals than multiplying by the step: at
    // 0.1, a drag to 0.34 rounds to 3 steps and gives 3 / 10.
    const double stepsPerUnit = step > 0 ? 1 / step : 0;
    SetValue(static_cast<float>(step > 0 ? std::round(dragged * stepsPerUnit) / stepsPerUnit : dragged));
}

void Slider::LateUpdate() {
    // An empty range counts as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}
