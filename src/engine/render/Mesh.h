#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

/// A vertex's colour, a byte to a channel. The default is white.
struct VertexColor {
    VertexColor() = default;
    VertexColor(Color color);

    bool operator==(const VertexColor&) const = default;

    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  ///< From the texture's bottom left.
    VertexColor color;
};

class Mesh;

/// A mesh never changes once it is made, so renderers, colliders and threads can share it.
using SharedMesh = std::shared_ptr<const Mesh>;

/// Triangles whose corners run clockwise when seen from the front.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    using Index = std::uint16_t;
    static constexpr std::size_t mostVertices = 65536;

    /// Throws std::invalid_argument unless `indices` is whole triangles of these vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<Index> indices);

    static SharedMesh Make(std::vector<Vertex> vertices, std::vector<Index> indices) {
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }

    const std::vector<Vertex> vertices;
    const std::vector<Index> indices;
    const Bounds bounds;
};
