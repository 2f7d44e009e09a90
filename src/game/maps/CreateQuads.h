#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/maps/CubeShape.h"

namespace Kestro::Common::CubeAtlas {

/// Says what kind of block a template is and how it looks, and gives a copy of it its cube when it starts.
/// It adds a renderer if there is none; one that has been switched off stays off.
class CreateQuads : public Component {
public:
    SharedMaterial cubeMaterial;
    /// The faces of the block's own mesh. The merged meshes of a played map do not look at these.
    bool bottom = true, top = true, left = true, right = true, front = true, back = true;
    int texGridSize = atlasTiles * atlasTiles;
    CubeType cubeType = CubeType::Normal;
    int tex1 = 0;  ///< The tile of the sides and the bottom.
    int tex2 = 0;  ///< The tile of the top.

    /// Shared by all blocks that look alike.
    SharedMesh CubeMesh() const;

    void Start() override;
};

}  // namespace Kestro::Common::CubeAtlas
