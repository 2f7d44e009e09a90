#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Shows a mesh. Without a mesh or a material it shows nothing.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(SharedMesh mesh = {}, SharedMaterial material = Material::Plain(), Color color = {})
        : material(std::move(material)), color(color), mesh(std::move(mesh)) {}

    SharedMaterial material;
    Color color;  ///< This renderer's own tint; the material stays shared.

    const SharedMesh& GetMesh() const { return mesh; }
    void SetMesh(SharedMesh newMesh);

    Bounds LocalBounds() const override { return mesh ? mesh->bounds : Bounds(); }
    void Draw(PassBuilder& pass) override;

private:
    SharedMesh mesh;
};
