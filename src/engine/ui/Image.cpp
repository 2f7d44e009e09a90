/*
 * Builds one quad for the face, fits it to the picture's proportions and paints back to front:
 * shadow, lip, face, wash. The other layers reuse the fitted rectangle, so the shadow of a
 * contained picture hugs the picture and not the widget.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

void Image::Draw(Painter& painter, Rect bounds) {
    if (bounds.Empty()) return;
    Quad face{bounds, color, bottomColor.value_or(color), sprite};
    face.radius = radius;
    face.borderWidth = borderWidth;
    face.border = borderColor;
    if (sprite) sprite->Need(bounds.Extent() * painter.PixelsPerUnit(), fit != Fit::Contain);
    if (sprite && fit != Fit::Stretch) {
        // A 50 by 50 picture in bounds of 200 by 100 gives (4, 2). Contain then draws it 100 by
        // 100, while Cover samples the middle half of its height.
        const Vec2 ratio = bounds.Extent() / Vec2(sprite->PixelSize());
        if (fit == Fit::Contain)
            face.rect = Rect::Around(bounds.Center(), bounds.Extent() / ratio * std::min(ratio.x, ratio.y));
        else
            face.uv = Rect::Around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
    }

    // Canvas y runs up, so a positive drop moves the shape down.
    const auto plain = [&](Rect rect, float drop, Color fill, float softness = 0) {
        const Vec2 down(0, -drop);
        painter.Draw({.rect = {rect.min + down, rect.max + down},
                      .top = fill,
                      .bottom = fill,
                      .radius = radius + softness / 2,
                      .softness = softness});
    };
    if (shadow > 0) plain(face.rect.Grown(shadow), shadow / 3, {0.02f, 0.03f, 0.12f, 0.4f * color.a}, shadow * 2);
    if (lip > 0) plain(face.rect, lip, face.bottom.Darker(0.35f));
    if (face.top.a > 0 || face.bottom.a > 0 || borderWidth > 0) painter.Draw(face);
    if (painter.wash.a > 0) plain(face.rect, 0, painter.wash);
}
