/*
 * Blends the mesh from green to red by the application's clock, repainting only when the colour
 * changes. Halfway, `t` is 0.5 and the colour is (127, 127, 0).
 */
#include "game/startup/VertexColorChanger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/startup/SetVertexColor.h"

void VertexColorChanger::Update() {
    const double t = seconds > 0 ? std::min(Time::Now() / seconds, 1.0) : 1;
    const VertexColor color = Color::Bytes(static_cast<int>(255 * t), static_cast<int>(255 * (1 - t)), 0);
    if (std::exchange(painted, color) != color) PaintVertices(Owner(), color);
}
