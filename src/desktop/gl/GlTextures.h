#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

/// The device's copies of textures, with alpha multiplied in and the top row at v = 0.
class GlTextures {
public:
    explicit GlTextures(bool anisotropic) : anisotropic(anisotropic) {}
    ~GlTextures();

    /// Uploads it if need be. An atlas becomes an array with a layer for each tile, in reading order, so that no
    /// filtering can mix two tiles.
    void Bind(const Sprite& sprite, int atlasTiles = 0, int quality = Quality::lowest);

    /// Frees the copies of textures that are gone.
    void Sweep();

    std::size_t Count() const { return pictures.size() + atlases.size(); }

private:
    struct Copy {
        GLuint id = 0;
        int revision = -1;
        int quality = -1;
    };
    using Copies = std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>>;

    Copies pictures, atlases;
    bool anisotropic;
};
