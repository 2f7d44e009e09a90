/*
 * Builds the cube of a single block, and gives blocks of the same look one mesh through a static
 * cache keyed by that look.
 */
#include "game/maps/CreateQuads.h"

#include <map>

#include "engine/core/ProcessWide.h"
#include "engine/render/MeshRenderer.h"

namespace Kestro::Common::CubeAtlas {

SharedMesh CreateQuads::CubeMesh() const {
    using enum Cubeside;
    using Look = std::tuple<int, int, int, std::array<bool, 6>>;
    static ProcessWide<std::map<Look, SharedMesh>> meshes;

    // The two arrays are paired by position, so their order must stay the same.
    const std::array sides{FRONT, BACK, TOP, BOTTOM, LEFT, RIGHT};
    const std::array shown{front, back, top, bottom, left, right};
    // A look met for the first time gets an empty entry here, which the last line fills.
    SharedMesh& mesh = (*meshes)[{tex1, tex2, texGridSize, shown}];
    if (mesh) return mesh;

    // The size counts the tiles of the whole atlas: 256 gives a grid of 16.
    const int grid = static_cast<int>(std::sqrt(texGridSize));
    CubeFaces faces(grid);
    for (std::size_t k = 0; k < sides.size(); ++k)
        if (shown[k]) faces.Add({}, sides[k], sides[k] == TOP ? tex2 : tex1);
    return mesh = faces.TakeMesh();
}

void CreateQuads::Start() {
    auto* renderer = Owner().Get<MeshRenderer>();
    if (!renderer) renderer = &Owner().Add<MeshRenderer>();
    renderer->material = cubeMaterial;
    renderer->SetMesh(CubeMesh());
}

}  // namespace Kestro::Common::CubeAtlas
