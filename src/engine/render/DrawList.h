#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/SceneView.h"
#include "engine/render/Texture.h"

/// A rounded rectangle on the screen. Lengths are in pixels.
struct Quad {
    Rect rect;
    Color top, bottom;  ///< A vertical gradient, multiplied with the texture.
    Sprite texture;
    Rect uv{{0, 0}, {1, 1}};
    float radius = 0;
    float softness = 0;  ///< Width of the fade inside the edge; makes a shadow.
    float borderWidth = 0;
    Color border;
    float rotation = 0;  ///< Degrees, anticlockwise about the centre.
    Rect clip;
};

/// All that a graphics device needs to draw one picture.
struct DrawList {
    Size size;
    Color background{0, 0, 0, 1};
    std::optional<SceneView> scene;
    std::vector<Quad> overlay;  ///< Back to front.
};
