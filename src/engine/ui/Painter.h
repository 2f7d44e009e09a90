#pragma once

#include <vector>

#include "engine/render/DrawList.h"

/// Turns shapes in canvas units into quads in pixels. Each widget paints with its own copy.
class Painter {
public:
    Painter(std::vector<Quad>& quads, float pixelsPerUnit, Rect screen)
        : quads(&quads), pixelsPerUnit(pixelsPerUnit), zoom(pixelsPerUnit), clip(screen) {}

    /// The canvas's scale, whatever the widgets' own.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// `quad` is in canvas units. Its corner lands on a whole pixel, which keeps edges and text crisp.
    void Draw(Quad quad);

    bool CanSee(Rect area) const { return opacity > 0 && !ToPixels(area).Intersection(clip).Empty(); }
    void ClipTo(Rect area) { clip = clip.Intersection(ToPixels(area)); }
    void ScaleAbout(Vec2 center, float factor);

    float opacity = 1;
    float rotation = 0;
    Color wash = Color::Clear();  ///< Laid over a control's own images, to show hover and press.

private:
    Rect ToPixels(Rect area) const { return {area.min * zoom + shift, area.max * zoom + shift}; }

    std::vector<Quad>* quads;
    float pixelsPerUnit;
    float zoom;
    Vec2 shift;
    Rect clip;
};
