#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"

/// One line of text in the world. It is rasterised only when it is seen, and again only when it has changed.
class WorldLabel : public SpriteRenderer {
public:
    /// `height` is that of the em in world units, and the style's size only how finely it is drawn. What is wider than
    /// `width` ends in an ellipsis.
    explicit WorldLabel(std::string text = "", TextStyle style = {.size = 40}, float height = 0.25f, float width = 4)
        : SpriteRenderer({}, {width, 2 * height}), text(std::move(text)), style(style), height(height) {}

    std::string text;
    TextStyle style;

    void Draw(PassBuilder& pass) override;

private:
    float height;
    std::string drawnText;
    TextStyle drawnStyle;
};
