#include "desktop/gl/GlTextures.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's alpha is read as the top byte of its word");

using Upload = std::function<void(const GlTextures::Level&)>;

/// Pixels that the loops below take at a time: a count that the compiler knows lets it vectorise them.
constexpr int block = 16;

/// (value * alpha + 127) / 255 without the division.
constexpr std::uint8_t Multiplied(std::uint8_t value, std::uint8_t alpha) {
    const auto scaled = static_cast<std::uint16_t>(value * alpha + 128);
    return static_cast<std::uint8_t>((scaled + (scaled >> 8)) >> 8);
}

static_assert([] {
    for (int value = 0; value < 256; ++value)
        for (int alpha = 0; alpha < 256; ++alpha)
            if (Multiplied(value, alpha) != (value * alpha + 127) / 255) return false;
    return true;
}());

/// 2^16 / count, rounded up: (sum * it) >> 16 is sum / count for the sums of up to nine channels.
constexpr auto reciprocals = [] {
    std::array<std::uint32_t, 10> reciprocals{};
    for (std::uint32_t count = 1; count < reciprocals.size(); ++count) reciprocals[count] = (65535 + count) / count;
    return reciprocals;
}();

static_assert([] {
    for (std::uint32_t count = 1; count < reciprocals.size(); ++count)
        for (std::uint32_t sum = 0; sum <= 9 * 255 + 4; ++sum)
            if ((sum * reciprocals[count]) >> 16 != sum / count) return false;
    return true;
}());

template <int count>
void PremultiplyPixels(const std::uint8_t* __restrict in, std::uint8_t* __restrict out) {
    std::array<std::uint32_t, count> words;
    std::memcpy(words.data(), in, sizeof words);
    for (std::uint32_t& word : words)
        word = (word >> 24) * 0x010101u | 0xff000000u;  // Alpha for each colour, 255 for itself.
    std::array<std::uint8_t, 4 * count> factors;
    std::memcpy(factors.data(), words.data(), sizeof factors);
    for (int i = 0; i < 4 * count; ++i) out[i] = Multiplied(in[i], factors[i]);
}

/// `width` pixels from `in`, with alpha multiplied in, into `out`.
void PremultiplyRow(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (; width >= block; width -= block, in += 4 * block, out += 4 * block) PremultiplyPixels<block>(in, out);
    for (; width > 0; --width, in += 4, out += 4) PremultiplyPixels<1>(in, out);
}

/// Each pixel the rounded mean of the two by two that it covers.
template <int count>
void HalvePixels(const std::uint8_t* __restrict top, const std::uint8_t* __restrict bottom,
                 std::uint8_t* __restrict out) {
    for (int i = 0; i < count; ++i)
#pragma GCC unroll 4
        for (int channel = 0; channel < 4; ++channel) {
            const int left = 8 * i + channel;
            out[4 * i + channel] =
                static_cast<std::uint8_t>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) >> 2);
        }
}

/// `width` pixels of the level below, from the two rows that start at `top` and `bottom`.
void HalveRow(const std::uint8_t* top, const std::uint8_t* bottom, std::uint8_t* out, int width) {
    for (; width >= block; width -= block, top += 8 * block, bottom += 8 * block, out += 4 * block)
        HalvePixels<block>(top, bottom, out);
    for (; width > 0; --width, top += 8, bottom += 8, out += 4) HalvePixels<1>(top, bottom, out);
}

Size HalfSize(Size size) { return glm::max(size / 2, 1); }

std::unique_ptr<std::uint8_t[]> Room(Size size) {
    return std::make_unique_for_overwrite<std::uint8_t[]>(4 * std::size_t(size.x) * std::size_t(size.y));
}

/// How many pixels of a side of `length` the one at `index` of `count` covers, when halved: two, but three for the last
/// of an odd side, and one for a side of one.
int Covered(int length, int index, int count) { return index + 1 < count ? 2 : length - 2 * index; }

/// The next level down, at half the size rounded down, from `in` into `out`. Each of its pixels is the mean of the two
/// or three by two or three that it covers, so that an odd size loses no row or column. `sums` is room for a row's
/// sums.
void Halve(const std::uint8_t* in, Size inSize, std::uint8_t* out, std::vector<std::uint16_t>& sums) {
    const Size size = HalfSize(inSize);
    if (inSize == size * 2) {
        for (int y = 0; y < size.y; ++y, in += 8 * inSize.x, out += 4 * size.x)
            HalveRow(in, in + 4 * inSize.x, out, size.x);
        return;
    }
    const int width = 4 * inSize.x;
    sums.resize(width);
    for (int y = 0; y < size.y; ++y, in += 2 * width) {
        const int rows = Covered(inSize.y, y, size.y);
        std::copy(in, in + width, sums.begin());
        for (int row = 1; row < rows; ++row)
            for (int i = 0; i < width; ++i) sums[i] += in[row * width + i];
        for (int x = 0; x < size.x; ++x, out += 4) {
            const int columns = Covered(inSize.x, x, size.x);
            for (int channel = 0; channel < 4; ++channel) {
                std::uint32_t sum = rows * columns / 2;
                for (int column = 0; column < columns; ++column) sum += sums[4 * (2 * x + column) + channel];
                out[channel] = static_cast<std::uint8_t>((sum * reciprocals[rows * columns]) >> 16);
            }
        }
    }
}

/// Hands `upload` `level`, whose pixels are in `pixels`, and with mipmaps each level below it down to one pixel, made
/// in `spare` and `pixels` by turns. Software drivers make mipmaps slowly, one draw a level and a layer, so they are
/// made here.
void UploadLevels(GlTextures::Level level, std::uint8_t* pixels, std::uint8_t* spare, std::vector<std::uint16_t>& sums,
                  bool mipmaps, const Upload& upload) {
    for (;;) {
        level.rgba = {pixels, 4 * std::size_t(level.size.x) * std::size_t(level.size.y)};
        upload(level);
        if (!mipmaps || level.size == Size(1)) return;
        Halve(pixels, level.size, spare, sums);
        std::swap(pixels, spare);
        level.size = HalfSize(level.size);
        ++level.index;
    }
}

bool Empty(const Picture& picture, Size corner, Size tile) {
    for (int y = 0; y < tile.y; ++y) {
        const std::uint8_t* row = &picture.rgba[4 * ((corner.y + y) * picture.size.x + corner.x)];
        std::uint32_t any = 0;
        for (int x = 0; x < tile.x; ++x) {
            std::uint32_t word;
            std::memcpy(&word, row + 4 * x, sizeof word);
            any |= word;
        }
        if (any >> 24) return false;
    }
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

/// A picture is an atlas of one tile. Each tile is cut and premultiplied in one pass, into room that every tile uses in
/// turn. Empty tiles at the end of the atlas get no layer: the array would be mostly room for tiles that nothing has
/// drawn.
void GlTextures::ForEachLevel(const Picture& picture, int atlasTiles, bool mipmaps, const Upload& upload) {
    const int tiles = std::max(atlasTiles, 1);
    const Size tile = picture.size / tiles;
    int layers = tiles * tiles;
    const auto corner = [&](int layer) { return Size(layer % tiles, layer / tiles) * tile; };
    while (layers > 1 && Empty(picture, corner(layers - 1), tile)) --layers;

    const auto pixels = Room(tile), spare = Room(mipmaps ? HalfSize(tile) : Size(0));
    std::vector<std::uint16_t> sums;
    for (int layer = 0; layer < layers; ++layer) {
        const std::uint8_t* in = &picture.rgba[4 * (corner(layer).y * picture.size.x + corner(layer).x)];
        if (tile.x == picture.size.x)  // Its rows follow each other: one long row.
            PremultiplyRow(in, pixels.get(), tile.x * tile.y);
        else
            for (int y = 0; y < tile.y; ++y)
                PremultiplyRow(in + 4 * y * picture.size.x, &pixels[4 * y * tile.x], tile.x);
        UploadLevels({layer, layers, 0, tile, {}}, pixels.get(), spare.get(), sums, mipmaps, upload);
    }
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
