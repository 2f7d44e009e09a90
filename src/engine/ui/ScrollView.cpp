/*
 * Scrolls by moving the content widget inside a clipping view; the content's position is the one
 * record of the offset. Drags move it directly and are sampled for speed in LateUpdate, which
 * after the release lets that speed coast and die away. The wheel only adds speed. All moves go
 * through Slide, which keeps the offset within the content.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float unitsPerNotch = 120;
constexpr float braking = 12;  ///< Per second. A speed v coasts v / braking units.

}  // namespace

ScrollView& ScrollView::Create(Object& parent, std::string name, Direction direction) {
    Widget& view = Widget::Create(parent, std::move(name));
    view.clipsChildren = true;

    const bool down = direction == Direction::Down;
    // As long as the view at least, so that children that grow share what the others leave of it.
    Widget& content = Widget::Create(view.Owner(), "Content").Fit(!down, down);
    content.fitAtLeastSpan = true;
    // Pinned by its leading edge, so position 0 shows the start however long the content gets.
    content.pivot = down ? Anchor::Top : Anchor::Left;

    auto& scroll = view.Owner().Add<ScrollView>();
    scroll.direction = direction;
    scroll.content = content;
    return scroll;
}

float ScrollView::Offset() const { return content->position[AxisIndex()] * Sign(); }

void ScrollView::ScrollTo(float offset) {
    // Slide clamps against the laid-out bounds, so they must be up to date first.
    Canvas::ArrangeAll();  // Rows added in this frame count.
    speed = 0;
    Slide(offset);
}

void ScrollView::Slide(float offset) {
    const int axis = AxisIndex();
    const float range = std::max(content->Bounds().Extent()[axis] - Area().Bounds().Extent()[axis], 0.f);
    content->position[axis] = std::clamp(offset, 0.f, range) * Sign();
}

// A notch adds 120 * 12 = 1440 units a second, which coasts 1440 / 12 = 120 units.
void ScrollView::OnWheel(float notches) { speed -= notches * unitsPerNotch * braking; }

void ScrollView::OnPress(Vec2 point) {
    dragging = true;
    speed = 0;
    lastPoint = point[AxisIndex()];
    lastOffset = Offset();
}

void ScrollView::OnDrag(Vec2 point) {
    Slide(Offset() + (point[AxisIndex()] - lastPoint) * Sign());
    lastPoint = point[AxisIndex()];
}

void ScrollView::LateUpdate() {
    if (dragging) {
        // Averaging with the previous speed evens out jerky frames; a frame without duration would
        // divide by zero.
        if (Time::Delta() > 0) speed = std::lerp(speed, (Offset() - lastOffset) / Time::Delta(), 0.5f);
        lastOffset = Offset();
    } else {
        const float before = speed;
        speed = std::abs(speed) < 1 ? 0 : speed * std::exp(-braking * Time::Delta());
        // The exact distance covered during exponential decay, so a coast is equally long at any
        // frame rate.
        Slide(Offset() + (before - speed) / braking);
    }
    if (thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() {
    const int axis = AxisIndex();
    const float view = Area().Bounds().Extent()[axis], whole = content->Bounds().Extent()[axis];
    thumb->opacity = whole > view + 1 ? 1 : 0;
    if (thumb->opacity == 0) return;
    const float from = Offset() / whole, to = (Offset() + view) / whole;
    // Anchors count from the bottom. At offset 0, a view of 100 on content of 400 puts the thumb
    // from 0.75 to 1.
    thumb->anchorMin[axis] = direction == Direction::Down ? 1 - to : from;
    thumb->anchorMax[axis] = direction == Direction::Down ? 1 - from : to;
}
