#include "game/maps/CubeShape.h"

namespace Kestro::Common::CubeAtlas {
namespace {

constexpr float h = 0.5f;
const Vec3 corners[]{{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h},
                     {-h, h, h},  {h, h, h},  {h, h, -h},  {-h, h, -h}};

struct Face {
    std::array<int, 4> corners;
    Vec3 normal;
};

/// In the order of Cubeside.
const Face faces[]{{{0, 1, 2, 3}, {0, -1, 0}}, {{7, 6, 5, 4}, {0, 1, 0}}, {{7, 4, 0, 3}, {-1, 0, 0}},
                   {{5, 6, 2, 1}, {1, 0, 0}},  {{4, 5, 1, 0}, {0, 0, 1}}, {{6, 7, 3, 2}, {0, 0, -1}}};

}  // namespace

TileCorners getUVCoord(int idxTex, int grid, float inset) {
    const float row = idxTex / grid, column = idxTex % grid, width = 1.f / grid;
    const float left = width * column + inset, right = width * (column + 1) - inset;
    const float top = 1 - width * row - inset, bottom = 1 - width * (row + 1) + inset;
    return {{{right, top}, {left, top}, {left, bottom}, {right, bottom}}};
}

Vec3 NormalOf(Cubeside side) { return faces[static_cast<int>(side)].normal; }

void CubeFaces::Add(Vec3 center, Cubeside side, const TileCorners& tile) {
    const Face& face = faces[static_cast<int>(side)];
    for (int k = 0; k < 4; ++k) vertices.push_back({center + corners[face.corners[k]], face.normal, tile[k]});
}

SharedMesh CubeFaces::TakeMesh() {
    if (vertices.empty()) return {};
    std::vector<Mesh::Index> indices;
    indices.reserve(vertices.size() / 4 * 6);
    for (std::size_t first = 0; first < vertices.size(); first += 4)
        for (int corner : {3, 1, 0, 3, 2, 1}) indices.push_back(static_cast<Mesh::Index>(first + corner));

    // The mesh gets a copy of just the right size, and the room here serves the next one.
    SharedMesh mesh = Mesh::Make(vertices, std::move(indices));
    vertices.clear();
    return mesh;
}

}  // namespace Kestro::Common::CubeAtlas
