/*
 * Measures and draws a text, each with its own cache, since the room differs: measuring limits at
 * most the width, drawing fits the actual rectangle. Shaping is repeated only when text, style,
 * scale or room has changed. Layouts are made in pixels and divided by the scale to return to
 * canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace {

/// `room` is in pixels.
TextLayout ShrunkToFit(const std::string& text, const TextStyle& style, float scale, Vec2 room) {
    constexpr float smallest = 0.69f, step = 0.06f;
    for (float shrink = 1;; shrink -= step) {
        TextLayout layout(text, style, scale * shrink, room + 1.f);
        // Tries 1, 0.94 and so on down to 0.70, then returns that last layout even if it is cut
        // short.
        if (!layout.IsCutShort() || shrink - step < smallest) return layout;
    }
}

}  // namespace

bool Text::Inputs::Update(const Text& source, float newScale, Vec2 newRoom) {
    if (text == source.text && style == source.style && scale == newScale && room == newRoom) return false;
    *this = {source.text, source.style, newScale, newRoom};
    return true;
}

Vec2 Text::PreferredSize(float width) {
    const float scale = Canvas::PixelsPerUnit();
    // Without wrapping the room stays 0, so a new width does not spoil the cache.
    const Vec2 room(style.wrap ? std::floor(width * scale) : 0, 0);
    if (measured.from.Update(*this, scale, room))
        measured.size = (glm::ceil(TextLayout(text, style, scale, room).Extent()) + Vec2(1, 0)) / scale;
    return measured.size;
}

void Text::Draw(Painter& painter, Rect bounds) {
    // Leaves the cache alone, so IsCutShort keeps its last answer.
    if (text.empty() || bounds.Extent().x <= 0) return;
    const float scale = painter.PixelsPerUnit();
    // Update stores the new room, which the next line reads back.
    if (drawn.from.Update(*this, scale, glm::round(bounds.Extent() * scale))) {
        const TextLayout layout = ShrunkToFit(text, style, scale, drawn.from.room);
        drawn.sprite = Texture::Lazy("", [layout] { return layout.Rasterize(); });
        drawn.sprite->mipmaps = false;
        drawn.extent = glm::ceil(layout.Extent());
        drawn.margin = layout.Margin();
        drawn.cutShort = layout.IsCutShort();
    }

    const Vec2 extent = drawn.extent / scale;
    // Vertical alignment is reversed because y runs up: 0 gives a share of 1, the top.
    const Vec2 share(static_cast<float>(style.align) / 2, 1 - static_cast<float>(vertical) / 2);
    const Vec2 min = bounds.min + (bounds.Extent() - extent) * share;
    painter.Draw({.rect = Rect{min, min + extent}.Grown(drawn.margin / scale), .texture = drawn.sprite});
}
