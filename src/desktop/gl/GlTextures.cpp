#include "desktop/gl/GlTextures.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

/// One level of a texture, with alpha multiplied in.
struct Level {
    Size size;
    std::vector<std::uint8_t> rgba;
};

Level Premultiplied(const Picture& picture) {
    Level level{picture.size, picture.rgba};
    for (std::size_t i = 0; i < level.rgba.size(); i += 4)
        if (const int alpha = level.rgba[i + 3]; alpha < 255)
            for (int channel = 0; channel < 3; ++channel)
                level.rgba[i + channel] = (level.rgba[i + channel] * alpha + 127) / 255;
    return level;
}

/// The tile of an atlas at `corner`, as a level of its own.
Level Cut(const Level& atlas, Size corner, Size tile) {
    Level cut{tile, std::vector<std::uint8_t>(4 * tile.x * tile.y)};
    for (int y = 0; y < tile.y; ++y) {
        const auto row = atlas.rgba.begin() + 4 * ((corner.y + y) * atlas.size.x + corner.x);
        std::copy(row, row + 4 * tile.x, cut.rgba.begin() + 4 * y * tile.x);
    }
    return cut;
}

/// Where each of `count` equal parts of `length` pixels begins, and where the last ends.
std::vector<int> Bounds(int length, int count) {
    std::vector<int> bounds(count + 1);
    for (int i = 0; i <= count; ++i) bounds[i] = i * length / count;
    return bounds;
}

/// The next level down, at half the size rounded down. Each of its pixels is the mean of the two or three by two or
/// three that it covers, so that an odd size loses no row or column.
Level Halved(const Level& level) {
    const Size size = glm::max(level.size / 2, 1);
    const std::vector<int> rows = Bounds(level.size.y, size.y), columns = Bounds(level.size.x, size.x);
    Level half{size, std::vector<std::uint8_t>(4 * size.x * size.y)};
    std::uint8_t* out = half.rgba.data();
    if (level.size == size * 2) {  // The usual case, in a form that the compiler can vectorise.
        for (int y = 0; y < size.y; ++y, out += 4 * size.x) {
            const std::uint8_t* top = &level.rgba[8 * y * level.size.x];
            const std::uint8_t* bottom = top + 4 * level.size.x;
            for (int i = 0; i < 4 * size.x; ++i) {
                const int left = i / 4 * 8 + i % 4;
                out[i] =
                    static_cast<std::uint8_t>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
            }
        }
        return half;
    }
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, out += 4) {
            std::array<int, 4> sum{};
            for (int row = rows[y]; row < rows[y + 1]; ++row) {
                const std::uint8_t* in = &level.rgba[4 * (row * level.size.x + columns[x])];
                for (int column = columns[x]; column < columns[x + 1]; ++column, in += 4)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += in[channel];
            }
            const int count = (rows[y + 1] - rows[y]) * (columns[x + 1] - columns[x]);
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
        }
    return half;
}

/// Calls `upload` for each level from `top` down to one pixel, or for `top` alone. Software drivers make mipmaps
/// slowly, one draw a level and a layer, so they are made here.
void ForEachLevel(Level top, bool mipmaps, const std::function<void(int, const Level&)>& upload) {
    for (int index = 0;; ++index) {
        upload(index, top);
        if (!mipmaps || top.size == Size(1)) return;
        top = Halved(top);
    }
}

bool Empty(const Level& level) {
    for (std::size_t i = 3; i < level.rgba.size(); i += 4)
        if (level.rgba[i] != 0) return false;
    return true;
}

void UploadGl(const GlTextures::Level& level, bool array) {
    if (!array) {
        glTexImage2D(GL_TEXTURE_2D, level.index, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        return;
    }
    if (level.layer == 0)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level.index, GL_RGBA8, level.size.x, level.size.y, level.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level.index, 0, 0, level.layer, level.size.x, level.size.y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, level.rgba.data());
}

}  // namespace

/// Empty tiles at the end of the atlas get no layer: the array would be mostly room for tiles that nothing has drawn.
void GlTextures::ForEachLevel(const Picture& picture, int atlasTiles, bool mipmaps,
                              const std::function<void(const Level&)>& upload) {
    const auto hand = [&](int layer, int layers) {
        return [&upload, layer, layers](int index, const ::Level& level) {
            upload({layer, layers, index, level.size, level.rgba});
        };
    };
    if (!atlasTiles) return ::ForEachLevel(Premultiplied(picture), mipmaps, hand(0, 1));

    const int tiles = atlasTiles;
    const Size tile = picture.size / tiles;
    const ::Level atlas = Premultiplied(picture);
    std::vector<::Level> layers;
    for (int layer = 0; layer < tiles * tiles; ++layer)
        layers.push_back(Cut(atlas, Size(layer % tiles, layer / tiles) * tile, tile));
    while (layers.size() > 1 && Empty(layers.back())) layers.pop_back();
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        ::ForEachLevel(std::move(layers[layer]), mipmaps, hand(int(layer), int(layers.size())));
}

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
        ForEachLevel(sprite->Pixels(), atlasTiles, sprite->mipmaps,
                     [atlasTiles](const Level& level) { UploadGl(level, atlasTiles > 0); });
        sprite->LetGoOfPixels();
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
