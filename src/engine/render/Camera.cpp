/*
 * Casts rays from the eye through the window, and gathers the visible renderers, sky and fog into
 * a SceneView, which Render has the graphics device turn into a picture.
 */
#include "engine/render/Camera.h"

#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Frustum.h"
#include "engine/render/PassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"

namespace {

constexpr float clearShare = 0.45f;  ///< Of the way to the far plane.
constexpr float heldFieldOfView = 60;
constexpr float radiansPerDetailStep = 0.001f;

float AspectOf(Size size) { return static_cast<float>(size.x) / size.y; }

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : FindAll<Camera>())
        if (camera->IsEnabled()) return camera;
    return {};
}

float Camera::Aspect() const { return AspectOf(Screen::PixelSize()); }

Ray Camera::ScreenRay(Vec2 pixel) const { return ViewportRay(pixel / Vec2(Screen::PixelSize())); }

Ray Camera::ViewportRay(Vec2 point) const {
    // Maps the point to -1..1, then onto a plane one unit ahead. With a 90 degree view and an
    // aspect of 2, (1, 0.5) gives the slope (2, 0), so the ray runs along (2, 0, 1) before
    // normalising.
    const Vec2 slope = (point * 2.f - 1.f) * Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Picture Camera::Render(Size size) const {
    DrawList list{.size = size, .scene = View(size)};
    // Replaces the current level that View has filled in. The culling inside View has by then
    // already used the current detail limit.
    list.scene->quality = Quality::highest;
    return Platform::Get().graphics->Capture(list);
}

SceneView Camera::View(Size size) const {
    const Vec3 eye = Owner().DrawnPosition();
    const Quat rotation = Owner().Rotation();
    const float aspect = AspectOf(size);

    // Held renderers get a pass with a field of view and planes of its own, so changing the
    // camera's leaves their projection alone.
    PassBuilder held(eye, rotation), world(eye, rotation);
    const Frustum frustum(eye, rotation, fieldOfView, aspect, farPlane, Quality::DetailLimit() * radiansPerDetailStep);
    for (Renderer* renderer : RenderIndex::Get().Visible(frustum)) renderer->Draw(renderer->held ? held : world);

    SceneView view{.held = held.Finish(heldFieldOfView, aspect, 0.05f, 10),
                   .world = world.Finish(fieldOfView, aspect, nearPlane, farPlane),
                   .backdrop = SkyPass(atmosphere, rotation, fieldOfView, aspect, Time::Now()),
                   .atmosphere = atmosphere,
                   .quality = Quality::Level()};
    // With a far plane of 90, fog runs from 40.5 to 90.
    view.world.fogStart = farPlane * clearShare;
    view.world.fogEnd = farPlane;
    return view;
}
