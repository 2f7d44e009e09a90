#include "desktop/gl/GlTextures.h"

#include <utility>

namespace {

void Upload(Texture& texture) {
    const Picture& picture = texture.Pixels();
    std::vector<std::uint8_t> pixels = picture.rgba;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        if (const int alpha = pixels[i + 3]; alpha < 255)
            for (int channel = 0; channel < 3; ++channel)
                pixels[i + channel] = (pixels[i + channel] * alpha + 127) / 255;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [texture, copy] : copies) glDeleteTextures(1, &copy.id);
}

void GlTextures::Bind(const Sprite& sprite) {
    if (!sprite) {
        if (!white) {
            Picture pixel(Size(1));
            pixel.rgba.assign(4, 255);
            white = Texture::From(std::move(pixel));
        }
        return Bind(white);
    }
    Copy& copy = copies[sprite];
    if (!copy.id) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (std::exchange(copy.revision, sprite->Revision()) != sprite->Revision()) Upload(*sprite);
}

void GlTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.id);
        return entry.first.expired();
    });
}
