#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <span>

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

    /// One level of one layer, as the device is handed it.
    struct Level {
        int layer = 0, layers = 1;  ///< Of an atlas; a picture is one layer.
        int index = 0;              ///< 0 at full size, and each next at half the size of the one before.
        Size size;                  ///< Of the whole level.
        int top = 0;  ///< The first row that `rgba` holds: a large level comes in bands of rows, from the top down.
        std::span<const std::uint8_t> rgba;  ///< Alpha multiplied in, top row first. Gone once the call returns.

        int Rows() const { return static_cast<int>(rgba.size() / (4 * std::size_t(size.x))); }
    };

    using Upload = std::function<void(const Level&)>;
    /// Makes what Bind uploads for a picture, or for an atlas of `atlasTiles` by `atlasTiles`, and hands it to
    /// `upload` a layer at a time, each from its top level down.
    static void ForEachLevel(const Picture& picture, int atlasTiles, bool mipmaps, const Upload& upload);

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
