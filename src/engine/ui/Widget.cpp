/*
 * Turns anchors, offsets and content sizes into rectangles, from a parent down to its children.
 * Arrange stores a widget's bounds first, as the children are placed within them. Those under a
 * layout are collected and handed to it; the others measure themselves and resolve their own
 * anchors. Measuring writes fitted sizes back into `size`, so it must come before `size` is used.
 */
#include "engine/ui/Widget.h"

Widget& Widget::Place(Vec2 anchor, Vec2 margin, Vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    // Flips the margin at the right and top edges, so that positive values point inward there too.
    position = margin * Vec2(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    size = newSize;
    return *this;
}

Widget& Widget::Fill(Insets insets) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    pivot = Anchor::Center;
    // With 30 on the left and 10 on the right, the centre moves by 10 and the width shrinks by 40:
    // in a parent of 200 the widget runs from 30 to 190.
    position = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f;
    size = -insets.Total();
    return *this;
}

Widget& Widget::Band(Vec2 edge, float height, Insets insets) {
    // Comes first, since the lines below replace its vertical half.
    Fill(insets);
    anchorMin.y = anchorMax.y = pivot.y = edge.y;
    position.y = edge.y == 1 ? -insets.top : insets.bottom;
    size.y = height;
    return *this;
}

Widget& Widget::Sized(float width, float height) {
    // Between separate anchors `size` would be added to the span, so they are first brought
    // together.
    if (anchorMin != anchorMax) Place(Anchor::Center, {}, {});
    size = {width, height};
    return *this;
}

Widget& Widget::Fit(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
    return *this;
}

Widget& Widget::Grow(float share) {
    grow = share;
    return *this;
}

std::vector<Widget*> Widget::ActiveChildren() const {
    std::vector<Widget*> widgets;
    for (const Object* child : Owner().Children())
        if (child->IsActiveInHierarchy())
            if (auto* widget = child->Get<Widget>()) widgets.push_back(widget);
    return widgets;
}

Vec2 Widget::ContentSize(float width) {
    Vec2 content;
    if (layout) {
        std::vector<Widget*> children = ActiveChildren();
        std::erase_if(children, [](const Widget* child) { return child->ignoreLayout; });
        content = layout->Measure(children, width);
    }
    for (Graphic* graphic : graphics) content = glm::max(content, graphic->PreferredSize(width));
    return content;
}

Vec2 Widget::Measure(float width) {
    if (fitWidth || fitHeight) {
        // A pinned widget with a width of its own wraps its content to that, not to the width
        // offered.
        const bool ownWidth = anchorMin.x == anchorMax.x && size.x > 0;
        const Vec2 content = ContentSize(fitWidth ? 0 : ownWidth ? size.x : width);
        if (fitWidth) size.x = content.x;
        if (fitHeight) size.y = content.y;
    }
    // `size` is negative in a widget that is inset from its parent.
    return glm::max(size, 0.f);
}

Rect Widget::AnchoredIn(Rect parent) {
    const Vec2 span = (anchorMax - anchorMin) * parent.Extent();
    Measure(span.x + size.x);
    // On a fitting side `size` is already the whole length, so the span is left out.
    Vec2 extent = size + span * Vec2(!fitWidth, !fitHeight);
    if (fitAtLeastSpan) extent = glm::max(extent, span);
    const Vec2 min = parent.min + glm::mix(anchorMin, anchorMax, pivot) * parent.Extent() + position - pivot * extent;
    return {min, min + extent};
}

void Widget::Arrange(Rect newBounds) {
    bounds = newBounds;
    std::vector<Widget*> laidOut;
    for (Widget* child : ActiveChildren()) {
        if (layout && !child->ignoreLayout)
            laidOut.push_back(child);
        else
            child->Arrange(child->AnchoredIn(bounds));
    }
    if (layout) layout->Arrange(laidOut, bounds);
}
