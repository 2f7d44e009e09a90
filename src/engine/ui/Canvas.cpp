/*
 * Lays out the widget trees of all canvases in canvas units and paints them, back to front, into
 * one list of quads. Hover is updated between the two, because controls ask for it while they are
 * painted.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Search.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Control.h"
#include "engine/ui/Painter.h"
#include "engine/ui/WidgetInput.h"

namespace {

const Vec2 referenceSize{1280, 720};

// The painter is a copy, so changes reach the children but not the siblings. Opacity multiplies
// down the tree, while rotation and wash start afresh at each widget.
void Paint(Widget& widget, Painter painter) {
    const Rect bounds = widget.Bounds();
    painter.opacity *= widget.opacity;
    painter.rotation = widget.rotation;
    painter.wash = Color::Clear();
    if (widget.scale != 1) painter.ScaleAbout(bounds.Center(), widget.scale);
    if (widget.control) widget.control->ShowState(painter, bounds);
    if (painter.opacity <= 0) return;

    constexpr float overhang = 32;  // Shadows and outlines reach past the bounds.
    if (painter.CanSee(bounds.Grown(overhang)))
        for (Graphic* graphic : widget.graphics) graphic->Draw(painter, bounds);
    // Only after the widget's own graphics, whose shadows may reach past the bounds.
    if (widget.clipsChildren) painter.ClipTo(bounds);
    for (Widget* child : widget.ActiveChildren()) Paint(*child, painter);
}

}  // namespace

Object& Canvas::Create(std::string name, int order) {
    Object& root = Object::Create(std::move(name));
    root.Add<Widget>();
    root.Add<Canvas>().order = order;
    return root;
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Vec2(Screen::PixelSize()) / referenceSize;
    // At 1920 by 960 the ratios are 1.5 and 1.33; the smaller wins and the canvas is 1440 by 720.
    // The floor keeps `ArrangeAll` from dividing by zero on an empty screen.
    return std::max(std::min(ratio.x, ratio.y), 0.01f);
}

std::vector<Widget*> Canvas::ArrangeAll() {
    std::vector<Canvas*> canvases = FindAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);

    std::vector<Widget*> roots;
    for (const Canvas* canvas : canvases) {
        roots.push_back(&canvas->Owner().Require<Widget>());
        roots.back()->Arrange({{}, Vec2(Screen::PixelSize()) / PixelsPerUnit()});
    }
    return roots;
}

void Canvas::DrawAll(std::vector<Quad>& quads) {
    const std::vector<Widget*> roots = ArrangeAll();
    WidgetInput::Get().UpdateHover(roots);
    for (Widget* root : roots) Paint(*root, Painter(quads, PixelsPerUnit(), {{}, Vec2(Screen::PixelSize())}));
}
