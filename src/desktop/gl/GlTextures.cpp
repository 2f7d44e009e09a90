#include "desktop/gl/GlTextures.h"

#include <GLES2/gl2ext.h>

#include <utility>

namespace {

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        if (const int alpha = pixels[i + 3]; alpha < 255)
            for (int channel = 0; channel < 3; ++channel)
                pixels[i + channel] = (pixels[i + channel] * alpha + 127) / 255;
    return pixels;
}

void UploadPicture(const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(picture.rgba).data());
}

void UploadAtlas(const Picture& picture, int tiles) {
    const Size tile = picture.size / tiles;
    const std::vector<std::uint8_t> pixels = Premultiplied(picture.rgba);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, tile.x, tile.y, tiles * tiles, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.size.x);
    for (int layer = 0; layer < tiles * tiles; ++layer) {
        const Size corner = Size(layer % tiles, layer / tiles) * tile;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, tile.x, tile.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        &pixels[4 * (corner.y * picture.size.x + corner.x)]);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

GlTextures::~GlTextures() {
    for (const Copies* copies : {&pictures, &atlases})
        for (const auto& [texture, copy] : *copies) glDeleteTextures(1, &copy.id);
}

void GlTextures::Bind(const Sprite& sprite, int atlasTiles, int quality) {
    const GLenum target = atlasTiles ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    Copy& copy = (atlasTiles ? atlases : pictures)[sprite];
    if (!copy.id) glGenTextures(1, &copy.id);
    glBindTexture(target, copy.id);

    if (std::exchange(copy.revision, sprite->Revision()) != sprite->Revision()) {
        atlasTiles ? UploadAtlas(sprite->Pixels(), atlasTiles) : UploadPicture(sprite->Pixels());
        if (sprite->mipmaps) glGenerateMipmap(target);
        glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (std::exchange(copy.quality, quality) != quality) {
        const GLint shrinking = quality == Quality::lowest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sprite->mipmaps ? shrinking : GL_LINEAR);
        if (anisotropic) glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, quality == Quality::lowest ? 1 : 8);
    }
}

void GlTextures::Sweep() {
    for (Copies* copies : {&pictures, &atlases})
        std::erase_if(*copies, [](const auto& entry) {
            if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
            return entry.first.expired();
        });
}
