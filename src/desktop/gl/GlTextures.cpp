#include "desktop/gl/GlTextures.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's alpha is read as the top byte of its word");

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

/// `count` pixels with their alpha multiplied in. Each channel is multiplied by its factor alike, the alpha by 255,
/// which leaves it as it is.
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

/// `count` pixels of the level below, each the rounded mean of the two by two that it covers.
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

/// Rows `first` to `end` of the next level down, at half the size rounded down, into `out`, which holds them from
/// `first` on, from `in`, which holds the rows that they cover. Each of its pixels is the mean of the two or three by
/// two or three that it covers, so that an odd size loses no row or column. `sums` is room for a row's sums.
void Halve(const std::uint8_t* in, Size inSize, int first, int end, std::uint8_t* out,
           std::vector<std::uint16_t>& sums) {
    const Size size = HalfSize(inSize);
    const int width = 4 * inSize.x;
    if (inSize == size * 2) {
        for (int y = first; y < end; ++y, in += 2 * width, out += 4 * size.x) HalveRow(in, in + width, out, size.x);
        return;
    }
    sums.resize(width);
    for (int y = first; y < end; ++y, in += 2 * width) {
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

std::span<const std::uint8_t> Whole(const std::uint8_t* pixels, Size size) {
    return {pixels, 4 * std::size_t(size.x) * std::size_t(size.y)};
}

/// Pixels in a band of a top level: few enough that the band is still in the cache when it is halved, and that a
/// large picture needs no whole copy of its own.
constexpr int bandPixels = 16384;

/// The rows of the band of a level of `size` that starts at `top`: an even count, and the rest if fewer than three
/// would be left, so that the last row of the level below, which may cover three, lies in one band.
int BandRows(Size size, int top) {
    const int rows = std::max(2, bandPixels / size.x / 2 * 2);
    return size.y - top - rows < 3 ? size.y - top : rows;
}

/// Room for what a layer's upload makes, which the layers of an atlas use in turn: a band of the top level, and the
/// levels below by turns.
struct Rooms {
    Rooms(Size tile, bool mipmaps)
        : band(Room({tile.x, std::min(BandRows(tile, 0) + 2, tile.y)})),
          below(Room(mipmaps ? HalfSize(tile) : Size(0))),
          spare(Room(mipmaps ? HalfSize(HalfSize(tile)) : Size(0))) {}

    std::unique_ptr<std::uint8_t[]> band, below, spare;
    std::vector<std::uint16_t> sums;  ///< Of a row, for halving an odd size.
};

/// Hands `upload` the top level of a layer, premultiplied from `in`, whose rows are `stride` pixels apart, a band at a
/// time, and with mipmaps each level below it down to one pixel. Software drivers make mipmaps slowly, one draw a
/// level and a layer, so they are made here.
void UploadLayer(GlTextures::Level level, const std::uint8_t* in, int stride, bool mipmaps, Rooms& rooms,
                 const GlTextures::Upload& upload) {
    const Size size = level.size, half = HalfSize(size);
    mipmaps = mipmaps && size != Size(1);
    std::uint8_t *band = rooms.band.get(), *below = rooms.below.get(), *spare = rooms.spare.get();
    for (int top = 0; top < size.y;) {
        const int rows = BandRows(size, top);
        for (int row = 0; row < rows; ++row)
            PremultiplyRow(in + 4 * (top + row) * stride, band + 4 * row * size.x, size.x);
        level.top = top;
        level.rgba = Whole(band, {size.x, rows});
        upload(level);
        top += rows;
        if (mipmaps)
            Halve(band, size, level.top / 2, top == size.y ? half.y : top / 2, below + 4 * level.top / 2 * half.x,
                  rooms.sums);
    }
    for (level.top = 0; mipmaps; std::swap(below, spare)) {
        level.size = HalfSize(level.size);
        ++level.index;
        level.rgba = Whole(below, level.size);
        upload(level);
        if (level.size == Size(1)) return;
        Halve(below, level.size, 0, HalfSize(level.size).y, spare, rooms.sums);
    }
}

/// The bits that any of `count` pixels has set.
std::uint32_t AnyBits(const std::uint8_t* pixels, int count) {
    std::uint32_t any = 0;
    for (int i = 0; i < count; ++i) {
        std::uint32_t word;
        std::memcpy(&word, pixels + 4 * i, sizeof word);
        any |= word;
    }
    return any;
}

/// The tiles of an atlas up to the last one that is not empty, and at least one. The rows are read from the bottom up
/// as they lie in memory, a whole row of tiles at a time, which is far quicker than a tile at a time.
int TilesInUse(const Picture& picture, int tiles, Size tile) {
    std::vector<std::uint32_t> any(tiles);
    for (int tileRow = tiles - 1; tileRow >= 0; --tileRow) {
        std::ranges::fill(any, 0);
        for (int y = 0; y < tile.y; ++y) {
            const std::uint8_t* row = &picture.rgba[4 * (tileRow * tile.y + y) * picture.size.x];
            for (int column = 0; column < tiles; ++column) any[column] |= AnyBits(row + 4 * column * tile.x, tile.x);
        }
        for (int column = tiles - 1; column >= 0; --column)
            if (any[column] >> 24) return tileRow * tiles + column + 1;
    }
    return 1;
}

void UploadGl(const GlTextures::Level& level, bool array) {
    const int rows = level.Rows();
    if (!array) {
        const bool whole = rows == level.size.y;
        if (level.top == 0)
            glTexImage2D(GL_TEXTURE_2D, level.index, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         whole ? level.rgba.data() : nullptr);
        if (!whole)
            glTexSubImage2D(GL_TEXTURE_2D, level.index, 0, level.top, level.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            level.rgba.data());
        return;
    }
    if (level.layer == 0 && level.top == 0)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level.index, GL_RGBA8, level.size.x, level.size.y, level.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level.index, 0, level.top, level.layer, level.size.x, rows, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, level.rgba.data());
}

}  // namespace

/// A picture is an atlas of one tile. Each band of a tile is cut and premultiplied in one pass, into room that every
/// band and tile uses in turn. Empty tiles at the end of the atlas get no layer: the array would be mostly room for
/// tiles that nothing has drawn.
void GlTextures::ForEachLevel(const Picture& picture, int atlasTiles, bool mipmaps, const Upload& upload) {
    const int tiles = std::max(atlasTiles, 1);
    const Size tile = picture.size / tiles;
    const int layers = tiles > 1 ? TilesInUse(picture, tiles, tile) : 1;
    const auto corner = [&](int layer) { return Size(layer % tiles, layer / tiles) * tile; };

    Rooms rooms(tile, mipmaps);
    for (int layer = 0; layer < layers; ++layer)
        UploadLayer({layer, layers, 0, tile, 0, {}},
                    &picture.rgba[4 * (corner(layer).y * picture.size.x + corner(layer).x)], picture.size.x, mipmaps,
                    rooms, upload);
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
