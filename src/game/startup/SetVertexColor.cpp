#include "game/startup/SetVertexColor.h"

#include "engine/render/MeshRenderer.h"

void PaintVertices(Object& object, VertexColor color) {
    auto* renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    std::vector<Vertex> vertices = renderer->GetMesh()->vertices;
    for (Vertex& vertex : vertices) vertex.color = color;
    renderer->SetMesh(Mesh::Make(std::move(vertices), renderer->GetMesh()->indices));
}
