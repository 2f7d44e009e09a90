#pragma once

#include <memory>

#include "engine/render/Texture.h"

struct Material;

/// Renderers that share a mesh and a material are drawn in one go, whatever their colours.
using SharedMaterial = std::shared_ptr<const Material>;

/// How a surface looks. Its texture and colour are multiplied with the vertices' colours and the renderer's.
struct Material {
    enum class Blend {
        Opaque,
        SeeThrough,  ///< By its alpha.
        Glow,        ///< Adds its light to what lies behind.
    };

    Sprite texture;
    Color color;
    Blend blend = Blend::Opaque;
    bool lit = true;  ///< Off, faces are equally bright whichever way they look.
    bool twoSided = false;

    /// Above 0, the texture is an atlas of so many square tiles each way, and no tile bleeds into its neighbours.
    /// Each face must then keep within one tile, on vertices of its own.
    int atlasTiles = 0;

    static SharedMaterial Make(Material material) { return std::make_shared<const Material>(std::move(material)); }

    // White and untextured, for colouring by vertex or by renderer.
    static SharedMaterial Plain();
    static SharedMaterial Unlit();
    static SharedMaterial SeeThrough();
    static SharedMaterial Glow();  ///< Unlit and two-sided.
};
