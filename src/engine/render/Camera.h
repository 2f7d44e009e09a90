#pragma once

#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/render/SceneView.h"

/// Looks along its object's forward axis, at the world under a sky.
class Camera : public Component {
public:
    /// The one that the window shows: the first that is active and enabled. Absent when there is none.
    static Ref<Camera> Main();

    static constexpr int fullView = 90;

    float fieldOfView = 70;     ///< Degrees, from the bottom of the picture to its top.
    float nearPlane = 0.1f;     ///< Above 0.15 a wall that the player leans on is cut open in a wide window.
    float farPlane = fullView;  ///< Fog thickens toward it. A frame's cost grows with what lies within.
    Atmosphere atmosphere;

    /// The window's width over its height.
    float Aspect() const;

    /// From the eye, through a point counted in pixels from the bottom left.
    Ray ScreenRay(Vec2 pixel) const;
    /// The same, with (1, 1) for the top right.
    Ray ViewportRay(Vec2 point) const;

    /// A picture without widgets, at the highest quality. The camera need not be on.
    Picture Render(Size size) const;

    SceneView View(Size size) const;
};
