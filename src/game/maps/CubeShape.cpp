/*
 * Turns a list of cube faces into a mesh whose vertices are made on demand. CubeFaces collects the
 * faces, and TakeMesh copies them into a FaceMaker, which the mesh asks for its data. The maker
 * works out bounds and index count from the faces alone, so both are known before any vertex
 * exists. The corner tables, the tile corners and the index pattern depend on one another's order,
 * and must be changed together.
 */
#include "game/maps/CubeShape.h"

#include <algorithm>
#include <stdexcept>

namespace Kestro::Common::CubeAtlas {
namespace {

constexpr float h = 0.5f;
// The first four are the bottom of the cube, and each of the last four stands right above the one
// four places before it.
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
    // The division is between integers, so row and column are whole. Tile 17 on a grid of 16 is
    // row 1, column 1: it spans 0.0625 to 0.125 across and, as v grows upwards, 0.875 to 0.9375 in
    // height.
    const float row = idxTex / grid, column = idxTex % grid, width = 1.f / grid;
    const float left = width * column + inset, right = width * (column + 1) - inset;
    const float top = 1 - width * row - inset, bottom = 1 - width * (row + 1) + inset;
    return {{{right, top}, {left, top}, {left, bottom}, {right, bottom}}};
}

Vec3 NormalOf(Cubeside side) { return faces[static_cast<int>(side)].normal; }

namespace {

// 12 bytes of centre, 4 of tile, 1 of side and 3 of padding.
static_assert(sizeof(CubeFaces::Face) == 20);

class FaceMaker final : public Mesh::Maker {
public:
    FaceMaker(std::vector<CubeFaces::Face> faces, int grid, float inset)
        : faces(std::move(faces)), grid(grid), inset(inset) {
        // The parameter has been moved from by now, so the member is named through this. Reading
        // the first face needs a list that is not empty, which TakeMesh ensures.
        madeBounds = {this->faces[0].center, this->faces[0].center};
        for (const CubeFaces::Face& face : this->faces)
            for (int corner : Of(face).corners) {
                const Vec3 at = face.center + corners[corner];
                madeBounds.min = glm::min(madeBounds.min, at);
                madeBounds.max = glm::max(madeBounds.max, at);
            }
    }

    Mesh::Data Make() const override {
        Mesh::Data data;
        data.vertices.reserve(4 * faces.size());
        data.indices.reserve(6 * faces.size());
        for (const CubeFaces::Face& face : faces) {
            const Face& shape = Of(face);
            const auto first = static_cast<Mesh::Index>(data.vertices.size());
            const TileCorners tile = getUVCoord(face.tile, grid, inset);
            for (int k = 0; k < 4; ++k)
                data.vertices.push_back({face.center + corners[shape.corners[k]], shape.normal, tile[k]});
            // Two triangles that share the diagonal from 1 to 3, counterclockwise as seen from
            // outside the cube. The second face starts at vertex 4 and so gets 7, 5, 4, 7, 6, 5.
            for (int corner : {3, 1, 0, 3, 2, 1}) data.indices.push_back(static_cast<Mesh::Index>(first + corner));
        }
        return data;
    }

    Bounds MadeBounds() const override { return madeBounds; }
    // Must agree with what Make produces.
    std::size_t MadeIndexCount() const override { return 6 * faces.size(); }

private:
    static const Face& Of(const CubeFaces::Face& face) { return CubeAtlas::faces[static_cast<int>(face.side)]; }

    const std::vector<CubeFaces::Face> faces;
    const int grid;
    const float inset;
    Bounds madeBounds;  ///< There is at least one face.
};

}  // namespace

void CubeFaces::Add(Vec3 center, Cubeside side, int tile) { faces.push_back({center, tile, side}); }

SharedMesh CubeFaces::TakeMesh() {
    if (faces.empty()) return {};
    // Each face needs four vertices. The faces stay in the list when this throws.
    if (4 * faces.size() > Mesh::mostVertices) throw std::invalid_argument("A mesh has too many vertices");
    // The mesh gets a copy of just the right size, and the room here serves the next one.
    SharedMesh mesh = Mesh::Make(std::make_unique<FaceMaker>(faces, grid, inset));
    faces.clear();
    return mesh;
}

}  // namespace Kestro::Common::CubeAtlas
