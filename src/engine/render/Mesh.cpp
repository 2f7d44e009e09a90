/*
 * Holds a mesh's triangles, or a maker that produces them on demand. Either way the bounds and
 * index count are known at once.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Clamped first, as a float outside a byte's range has no defined conversion. The 0.5 rounds to
// nearest: 0.5 gives 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Joined({vertex.position, vertex.position});
    return bounds;
}

}  // namespace

VertexColor::VertexColor(Color color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

// Members are set in the order of their declaration: bounds must read the vertices before data
// takes them.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Index> indices)
    : bounds(BoundsOf(vertices)),
      data(std::make_shared<const Data>(std::move(vertices), std::move(indices))),
      indexCount(data->indices.size()) {
    // A 16-bit index reaches 0 to 65535, hence the limit.
    if (data->vertices.size() > mostVertices) throw std::invalid_argument("A mesh has too many vertices");
    if (indexCount % 3 != 0 || std::ranges::any_of(data->indices, [&](Index i) { return i >= data->vertices.size(); }))
        throw std::invalid_argument("A mesh's indices are not whole triangles of its vertices");
}

Mesh::Mesh(std::unique_ptr<const Maker> newMaker)
    : bounds(newMaker->MadeBounds()), maker(std::move(newMaker)), indexCount(maker->MadeIndexCount()) {}

std::shared_ptr<const Mesh::Data> Mesh::GetData() const {
    return maker ? std::make_shared<const Data>(maker->Make()) : data;
}
