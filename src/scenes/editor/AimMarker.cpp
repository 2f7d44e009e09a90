/*
 * Draws a wire cube around the cell that the builder aims at. A component moves the outline after
 * each frame's updates and hides it when there is no aimed cell or the input is off.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/editor/EditorParts.h"

namespace {

class FollowAim : public Component {
public:
    Ref<Kestro::BuildSystem::BuildSystem> builder;
    Ref<Object> input;  ///< Off while a window is open.

    void LateUpdate() override {
        const std::optional<Vec3> cell = input->IsActive() ? builder->AimedCell() : std::nullopt;
        // Switches the renderer and not the object, since an inactive object would no longer run
        // this update and could not show itself again.
        Owner().Require<MeshRenderer>().SetEnabled(cell.has_value());
        if (cell) Owner().SetPosition(*cell);
    }
};

SharedMesh CubeOutline() {
    constexpr float thickness = 0.025f;
    MeshBuilder edges;
    // Three directions with four edges each make the twelve edges of a unit cube. The extra
    // thickness in length closes the corners.
    for (Quat along : {Quat(), Euler(0, 90, 0), Euler(90, 0, 0)})
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f}) edges.Frame({}, along).Box({x, y, 0}, {thickness, thickness, 1 + thickness});
    return edges.Build();
}

}  // namespace

void BuildAimMarker(const Editor& editor) {
    Object& holder = Object::Create("AimMarker");
    Object& outline = holder.AddChild("Outline");
    outline.Add<MeshRenderer>(CubeOutline(), Material::Unlit());
    auto& follow = outline.Add<FollowAim>();
    follow.builder = editor.builder;
    follow.input = editor.rig.inputManager.Owner();

    // The holder and the outline are handed out separately, so switching one leaves the other's
    // own state alone.
    editor.hud.buildControls.emplace_back(holder);
    editor.hud.ss->leftOut = outline;
}
