/*
 * Takes pictures of models apart from any scene. Both previews hand Photograph a box to frame and
 * a function that fills the pass; it places the camera, adds a light and captures the result.
 */
#include "engine/render/ModelPreview.h"

#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassBuilder.h"

namespace {

constexpr float fieldOfView = 20;

Quat Viewpoint() { return Euler(26, 215, 0); }

/// A light for the viewpoint, so that no model shows its shaded side.
Vec3 ToLight() { return glm::normalize(Vec3(0.15f, 0.75f, 0.6f)); }

Picture Photograph(const Bounds& bounds, Size size, const std::function<void(PassBuilder&)>& draw) {
    const Quat rotation = Viewpoint();
    const float aspect = static_cast<float>(size.x) / size.y, slope = std::tan(glm::radians(fieldOfView) / 2);

    // Back away until every corner of the box is in the picture.
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: 5 gives (0.5, -0.5, 0.5).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 seen = glm::conjugate(rotation) * (side * bounds.Extent());
        // A corner fits if its offset is at most slope * (distance + z). The slope is about 0.176,
        // so a corner at height 1 and z -0.5 needs a distance of about 6.2.
        distance = std::max(distance, std::max(std::abs(seen.x) / aspect, std::abs(seen.y)) / slope - seen.z);
    }

    PassBuilder pass(bounds.Center() - rotation * Axis::forward * distance, rotation);
    draw(pass);
    DrawList list{.size = size, .background = Color::Clear(), .scene = SceneView()};
    // The planes follow the distance, which is at least 0.01, so the near plane stays above 0 even
    // for an empty box.
    list.scene->world = pass.Finish(fieldOfView, aspect, distance / 10, distance * 3);
    list.scene->atmosphere.toSun = ToLight();
    return Platform::Get().graphics->Capture(list);
}

}  // namespace

Picture RenderPreview(const Object& model, Size size) {
    std::vector<MeshRenderer*> renderers = model.GetInTree<MeshRenderer>();
    // Disabled renderers must neither be drawn nor widen the framing.
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->IsEnabled(); });

    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : renderers) {
        const Bounds own = renderer->LocalBounds().Transformed(renderer->Owner().DrawnMatrix());
        // The first box is joined with itself, so the world's origin is not drawn into the bounds.
        bounds = bounds.value_or(own).Joined(own);
    }
    return Photograph(bounds.value_or(Bounds()), size, [&](PassBuilder& pass) {
        for (MeshRenderer* renderer : renderers) renderer->Draw(pass);
    });
}

Picture RenderPreview(const Mesh& mesh, const Material& material, Size size) {
    return Photograph(mesh.bounds, size, [&](PassBuilder& pass) { pass.Add(mesh, material, Mat4(1)); });
}
