/*
 * Copies the mesh's vertices, recolours the copy and gives the renderer a new mesh built from it,
 * so other users of the original mesh keep their colours.
 */
#include "game/startup/SetVertexColor.h"

#include "engine/render/MeshRenderer.h"

void PaintVertices(Object& object, VertexColor color) {
    auto* renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    const auto data = renderer->GetMesh()->GetData();
    std::vector<Vertex> vertices = data->vertices;
    for (Vertex& vertex : vertices) vertex.color = color;
    renderer->SetMesh(Mesh::Make(std::move(vertices), data->indices));
}
