/*
 * Maps shapes to pixels by `zoom` and `shift`, drops those out of sight and appends the rest to a
 * shared list, so call order is paint order.
 */
#include "engine/ui/Painter.h"

void Painter::Draw(Quad quad) {
    if (!CanSee(quad.rect)) return;
    const Rect exact = ToPixels(quad.rect);
    quad.rect.min = glm::round(exact.min);
    // A texture keeps its own rounded size wherever it lands: from 10.4 to 20.6 it is 10 pixels
    // wide, while a plain shape spans 10 to 21.
    quad.rect.max = quad.texture ? quad.rect.min + glm::round(exact.Extent()) : glm::round(exact.max);
    const Vec2 half = quad.rect.Extent() * 0.5f;
    quad.radius = std::min({quad.radius * zoom, half.x, half.y});
    quad.softness *= zoom;
    quad.borderWidth *= zoom;
    quad.rotation += rotation;
    quad.clip = clip;
    for (Color* color : {&quad.top, &quad.bottom, &quad.border}) color->a *= opacity;
    quads->push_back(std::move(quad));
}

void Painter::ScaleAbout(Vec2 center, float factor) {
    // Must use the old zoom; the centre then maps to the same pixel before and after.
    shift += center * zoom * (1 - factor);
    zoom *= factor;
}
