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

    struct Data {
        std::vector<Vertex> vertices;
        std::vector<Index> indices;
    };

    /// Makes a mesh's data from something much smaller, whenever it is wanted, so that a mesh that is only kept, as
    /// most of a big map's are, does not hold its vertices. It must make the same data each time.
    class Maker {
    public:
        virtual ~Maker() = default;
        virtual Data Make() const = 0;
        virtual Bounds MadeBounds() const = 0;
        virtual std::size_t MadeIndexCount() const = 0;
    };

    /// Throws std::invalid_argument unless `indices` is whole triangles of these vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<Index> indices);
    /// The maker vouches for its data.
    explicit Mesh(std::unique_ptr<const Maker> maker);

    static SharedMesh Make(std::vector<Vertex> vertices, std::vector<Index> indices) {
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }
    static SharedMesh Make(std::unique_ptr<const Maker> maker) {
        return std::make_shared<const Mesh>(std::move(maker));
    }

    /// The vertices and indices. A mesh with a maker makes them anew for each call: keep them only while needed.
    std::shared_ptr<const Data> GetData() const;
    std::size_t IndexCount() const { return indexCount; }

    const Bounds bounds;

private:
    std::shared_ptr<const Data> data;  ///< Absent when there is a maker.
    std::unique_ptr<const Maker> maker;
    std::size_t indexCount;
};
