/*
 * Rasterises changed text at `style.size` pixels to the em, then scales the picture back to world
 * units.
 */
#include "engine/render/WorldLabel.h"

void WorldLabel::Draw(PassBuilder& pass) {
    if (text.empty()) return;
    // With the defaults, 40 / 0.25 is 160 pixels a unit, so a width of 4 allows 640 pixels.
    const float pixelsPerUnit = style.size / height;
    if (text != drawnText || style != drawnStyle) {
        drawnText = text;
        drawnStyle = style;
        sprite = Texture::From(TextLayout(text, style, 1, {Room().x * pixelsPerUnit, 0}).Rasterize());
    }
    if (sprite) DrawAtSize(pass, Vec2(sprite->PixelSize()) / pixelsPerUnit);
}
