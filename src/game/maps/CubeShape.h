#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace Kestro::Common::CubeAtlas {

enum class CubeType {
    Normal,
    Lava,
    Leaf,
    Glass,
    Portal,
    GameEnd,  ///< The finish.
    CheckPoint,
    Null,   ///< An empty cell.
    Undef,  ///< A block without tiles.
};

enum class Cubeside : std::uint8_t { BOTTOM, TOP, LEFT, RIGHT, FRONT, BACK };

/// The atlas is this many tiles wide and high. Tile 0 is at its top left, and they count row by row.
inline constexpr int atlasTiles = 16;

/// Top right, top left, bottom left, bottom right.
using TileCorners = std::array<Vec2, 4>;

/// The corners of a tile on a grid of `grid` by `grid`, each drawn in by `inset`.
TileCorners getUVCoord(int idxTex, int grid = atlasTiles, float inset = 0);

/// The direction in which a side faces.
Vec3 NormalOf(Cubeside side);

/// Faces of unit cubes on their way to becoming a mesh. The mesh keeps the faces, at 20 bytes each, and makes their
/// vertices only when it is drawn or touched: that is an eighth of the vertices' size.
class CubeFaces {
public:
    /// Tiles are taken from a grid of `grid` by `grid`, each drawn in by `inset`, as by getUVCoord.
    explicit CubeFaces(int grid = atlasTiles, float inset = 0) : grid(grid), inset(inset) {}

    void Add(Vec3 center, Cubeside side, int tile);

    /// Absent when there are no faces. Throws std::invalid_argument when there are more than a mesh can hold.
    SharedMesh TakeMesh();

    struct Face {
        Vec3 center;
        std::int32_t tile;
        Cubeside side;
    };

private:
    int grid;
    float inset;
    std::vector<Face> faces;
};

}  // namespace Kestro::Common::CubeAtlas
