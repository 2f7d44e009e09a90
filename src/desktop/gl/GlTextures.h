#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/render/Texture.h"

/// The device's copies of textures, with alpha multiplied in and the top row at v = 0.
class GlTextures {
public:
    ~GlTextures();

    /// Uploads it if need be. No sprite binds plain white.
    void Bind(const Sprite& sprite);

    /// Frees the copies of textures that are gone.
    void Sweep();

    std::size_t Count() const { return copies.size(); }

private:
    struct Copy {
        GLuint id = 0;
        int revision = -1;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
    Sprite white;
};
