#pragma once

#include <vector>

#include "engine/core/Object.h"

class Control;
class Graphic;
class Layout;
class Painter;

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    Insets(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

/// An object's rectangle on a canvas, in canvas units with y up. It fills its parent until told otherwise.
/// Under a Stack or a Grid the layout places it, and only its size counts.
class Widget : public Component {
public:
    /// A new object with a Widget.
    static Widget& Create(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Widget>(); }

    /// Pins the same point of this and of the parent, `margin` inward (right and up, from the centre).
    Widget& Place(Vec2 anchor, Vec2 margin, Vec2 newSize);
    Widget& Fill(Insets insets = {});
    /// A full-width strip along the parent's top or bottom edge.
    Widget& Band(Vec2 edge, float height, Insets insets = {});
    /// Centred, if no layout places it. In a Stack, 0 across the stack means its full breadth.
    Widget& Sized(float width, float height);
    /// Takes the size of the text or of the laid-out children.
    Widget& Fit(bool width, bool height);
    /// Takes this share of a Stack's spare room.
    Widget& Grow(float share = 1);

    /// The size it asks for when offered `width`.
    Vec2 Measure(float width);

    /// Where it was last laid out.
    Rect Bounds() const { return bounds; }

    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position;  ///< Of the pivot, from its place between the anchors.
    Vec2 size;      ///< Added to the span between the anchors.
    bool fitWidth = false, fitHeight = false;
    bool fitAtLeastSpan = false;  ///< A fitting side is never shorter than the span between the anchors.
    float grow = 0;
    bool ignoreLayout = false;  ///< Placed by its anchors even under a layout.

    bool clipsChildren = false;
    bool blocksPointer = false;  ///< Controls always do.
    float opacity = 1;           ///< Of the children too.
    float scale = 1;             ///< Of the children too, about the centre; only for looks.
    float rotation = 0;          ///< Degrees anticlockwise; of its own graphics only.

    /// The active children, back to front.
    std::vector<Widget*> ActiveChildren() const;

    /// Settles the rectangle of this widget and of all below it.
    void Arrange(Rect newBounds);

    /// The object's enabled parts, which sign themselves in and out.
    std::vector<Graphic*> graphics;
    Layout* layout = nullptr;
    Control* control = nullptr;

private:
    Rect AnchoredIn(Rect parent);
    Vec2 ContentSize(float width);

    Rect bounds;
};

/// A component that works with the Widget of its object.
class WidgetPart : public Component {
public:
    Widget& Area() const { return Owner().Require<Widget>(); }
};

/// Something a widget shows. Several on one object are drawn in the order they were enabled.
class Graphic : public WidgetPart {
public:
    virtual void Draw(Painter& painter, Rect bounds) = 0;

    /// What a fitting widget takes; `width` 0 is no limit.
    virtual Vec2 PreferredSize(float /*width*/) { return {}; }

    void OnEnable() override { Area().graphics.push_back(this); }
    void OnDisable() override { std::erase(Area().graphics, this); }
};

/// Places a widget's children.
class Layout : public WidgetPart {
public:
    virtual Vec2 Measure(const std::vector<Widget*>& children, float width) = 0;
    virtual void Arrange(const std::vector<Widget*>& children, Rect bounds) = 0;

    void OnEnable() override { Area().layout = this; }
    void OnDisable() override { Area().layout = nullptr; }
};
