#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

/// A picture, or without one a plain shape, with optional rounded corners, border and shadow.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  ///< The whole picture, undistorted.
        Cover,    ///< The whole rectangle, cropping the picture.
    };

    explicit Image(Color color = {}, float radius = 0) : color(color), radius(radius) {}
    explicit Image(Sprite sprite, Fit fit = Fit::Contain) : sprite(std::move(sprite)), fit(fit) {}

    Sprite sprite;
    Fit fit = Fit::Contain;
    Color color;
    std::optional<Color> bottomColor;  ///< Makes a gradient down from `color`.
    float radius = 0;
    float borderWidth = 0;
    Color borderColor;
    float lip = 0;     ///< Height of a darker edge underneath, which makes a button look pressable.
    float shadow = 0;  ///< How far a soft shadow reaches.

    void Draw(Painter& painter, Rect bounds) override;
};
