/*
 * Checks the texture upload against a slow and plain model of it. Make paints a picture for each
 * case, GlTextures::ForEachLevel hands its levels over in bands, and the test joins the bands into
 * whole levels. PlainLevels builds the same list from Premultiplied and Halved, and the two must
 * agree in order, size and every byte. The model's rounding is therefore part of the contract: a
 * change of it on one side alone fails the test.
 */
#include <gtest/gtest.h>

#include <random>

#include "desktop/gl/GlTextures.h"

namespace {

/// A level as the device must receive it.
struct Expected {
    int layer, layers, index;
    Size size;
    std::vector<std::uint8_t> rgba;
};

/// The plain definitions, a pixel at a time, that the upload must match byte for byte.
std::vector<std::uint8_t> Premultiplied(const Picture& picture, Size corner, Size size) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* pixel = &picture.rgba[4 * ((corner.y + y) * picture.size.x + corner.x + x)];
            // Adding 127 rounds to the nearest: 200 under alpha 128 gives (25600 + 127) / 255 =
            // 100.
            for (int channel = 0; channel < 3; ++channel) rgba.push_back((pixel[channel] * pixel[3] + 127) / 255);
            rgba.push_back(pixel[3]);
        }
    return rgba;
}

/// Half the size rounded down, each pixel the rounded mean of the two or three by two or three that it covers.
Expected Halved(const Expected& level) {
    // A side never falls below 1, so 13 by 7 goes to 6 by 3, 3 by 1 and 1 by 1.
    Expected half{level.layer, level.layers, level.index + 1, glm::max(level.size / 2, 1), {}};
    for (int y = 0; y < half.size.y; ++y)
        for (int x = 0; x < half.size.x; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0, count = 0;
                // With 13 columns halved to 6, columns 0 to 4 cover two each and column 5 covers
                // three, from 10 to 12. A side of 1 covers its single pixel, so `count` is at
                // least 1.
                for (int row = y * level.size.y / half.size.y; row < (y + 1) * level.size.y / half.size.y; ++row)
                    for (int column = x * level.size.x / half.size.x; column < (x + 1) * level.size.x / half.size.x;
                         ++column, ++count)
                        sum += level.rgba[4 * (row * level.size.x + column) + channel];
                // Half of the count is added so that a mean of 2.5 becomes 3: (10 + 2) / 4.
                half.rgba.push_back((sum + count / 2) / count);
            }
    return half;
}

// With `tiles` at 0 the whole picture is one layer; otherwise it is cut into `tiles` by `tiles`
// layers, row by row. The division drops a spare edge: 50 by 47 in 3 gives tiles of 16 by 15, and
// two columns and two rows are left out.
std::vector<Expected> PlainLevels(const Picture& picture, int tiles, bool mipmaps) {
    const Size tile = tiles ? picture.size / tiles : picture.size;
    int layers = std::max(tiles * tiles, 1);
    // Asked only while more than one layer is left, so `tiles` is not 0 in the modulo. Empty
    // layers go from the end only, since dropping one in the middle would shift the index of those
    // behind it, and the first layer stays even if it is empty.
    const auto empty = [&](int layer) {
        const std::vector<std::uint8_t> rgba = Premultiplied(picture, Size(layer % tiles, layer / tiles) * tile, tile);
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            if (rgba[i]) return false;
        return true;
    };
    while (layers > 1 && empty(layers - 1)) --layers;

    std::vector<Expected> levels;
    for (int layer = 0; layer < layers; ++layer) {
        const Size corner = tiles ? Size(layer % tiles, layer / tiles) * tile : Size(0);
        // Every layer is followed by its own smaller levels down to one pixel, before the next
        // layer starts.
        levels.push_back({layer, layers, 0, tile, Premultiplied(picture, corner, tile)});
        while (mipmaps && levels.back().size != Size(1)) levels.push_back(Halved(levels.back()));
    }
    return levels;
}

enum class Fill {
    Random,       ///< Alpha 0, 255 or anything, about a third each.
    Opaque,       ///< Colours at random.
    Transparent,  ///< All zero.
    EveryPair,    ///< Each value of red under each alpha.
    SparseAtlas,  ///< Random, with an empty tile in the middle and the last few empty.
};

struct Case {
    const char* name;
    Size size;
    Fill fill;
    // Tiles along each side, or 0 for a picture that is no atlas.
    int tiles = 0;
    bool mipmaps = true;
};

// GoogleTest finds this by its name and signature, and would otherwise print the parameter as raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

Picture Make(const Case& c) {
    Picture picture(c.size);
    // The fixed seed gives the same pixels in every run, so a failure can be repeated.
    std::mt19937 random(20270102);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const int x = int(i / 4) % c.size.x, y = int(i / 4) / c.size.x;
        std::uint8_t* pixel = &picture.rgba[i];
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = random();
        const std::array<std::uint8_t, 3> alphas{0, 255, std::uint8_t(random())};
        switch (c.fill) {
            case Fill::Random:
            case Fill::SparseAtlas:
                pixel[3] = alphas[random() % 3];
                break;
            case Fill::Opaque:
                pixel[3] = 255;
                break;
            case Fill::Transparent:
                std::fill_n(pixel, 4, 0);
                break;
            case Fill::EveryPair:
                // At 256 by 256 the column is the red and the row is the alpha, which covers all
                // 65536 pairs.
                pixel[0] = x, pixel[3] = y;
                break;
        }
        if (c.fill == Fill::SparseAtlas && c.tiles) {
            const Size tile = c.size / c.tiles;
            const int layer = y / tile.y * c.tiles + x / tile.x;
            // With 4 tiles a side this clears layer 5 and layers 13 to 15: the last three are to
            // be dropped, the middle one kept. With 2 a side only layer 0 keeps its pixels. The
            // colours stay, and premultiplying turns them to zero.
            if (layer == c.tiles + 1 || layer >= c.tiles * c.tiles - 3) pixel[3] = 0;
        }
    }
    return picture;
}

class Upload : public testing::TestWithParam<Case> {};

TEST_P(Upload, HandsTheDeviceThePlainlyMadeLevels) {
    const Picture picture = Make(GetParam());
    std::vector<Expected> handed;
    GlTextures::ForEachLevel(picture, GetParam().tiles, GetParam().mipmaps, [&](const GlTextures::Level& level) {
        // A band at the top opens a new level; the later bands are added to it.
        if (level.top == 0) handed.push_back({level.layer, level.layers, level.index, level.size, {}});
        Expected& whole = handed.back();
        // The bytes gathered so far must equal the rows above this band, at four bytes a pixel, so
        // a missing, repeated or swapped band shows at once.
        ASSERT_EQ(level.top * 4 * level.size.x, whole.rgba.size()) << "bands come in order, from the top";
        whole.rgba.insert(whole.rgba.end(), level.rgba.begin(), level.rgba.end());
    });
    const std::vector<Expected> expected = PlainLevels(picture, GetParam().tiles, GetParam().mipmaps);

    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(handed.size(), expected.size());
    for (std::size_t i = 0; i < handed.size(); ++i) {
        const Expected &got = handed[i], &want = expected[i];
        SCOPED_TRACE(fmt::format("layer {} of {}, level {}", want.layer, want.layers, want.index));
        ASSERT_EQ(std::tie(got.layer, got.layers, got.index), std::tie(want.layer, want.layers, want.index));
        ASSERT_EQ(got.size, want.size);
        const auto [wrong, _] = std::mismatch(got.rgba.begin(), got.rgba.end(), want.rgba.begin(), want.rgba.end());
        EXPECT_EQ(wrong, got.rgba.end()) << "first wrong byte: " << wrong - got.rgba.begin();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Upload,
    testing::Values(
        Case{"OnePixel", {1, 1}, Fill::Random}, Case{"OneColumn", {1, 37}, Fill::Random},
        Case{"OneRow", {45, 1}, Fill::Random}, Case{"OddSides", {13, 7}, Fill::Random},
        Case{"OneSideEven", {70, 9}, Fill::Random}, Case{"Even", {96, 64}, Fill::Random},
        Case{"Flat", {37, 5}, Fill::Random, 0, false}, Case{"FlatBands", {300, 109}, Fill::Random, 0, false},
        Case{"Opaque", {48, 33}, Fill::Opaque}, Case{"Transparent", {20, 20}, Fill::Transparent},
        Case{"EveryPair", {256, 256}, Fill::EveryPair}, Case{"BandsAndAnOddRest", {300, 111}, Fill::Random},
        Case{"BandsThatTakeOneRowMore", {300, 109}, Fill::Random},
        Case{"BandsThatTakeTwoRowsMore", {301, 110}, Fill::Random}, Case{"Atlas", {136, 136}, Fill::SparseAtlas, 4},
        Case{"FlatAtlas", {40, 40}, Fill::SparseAtlas, 4, false}, Case{"AtlasOfOddTiles", {21, 21}, Fill::Random, 3},
        Case{"AtlasWithASpareEdge", {50, 47}, Fill::Random, 3},
        Case{"AtlasOfBandedTiles", {600, 350}, Fill::SparseAtlas, 2},
        Case{"AtlasOfPixels", {4, 4}, Fill::SparseAtlas, 4}, Case{"EmptyAtlas", {16, 16}, Fill::Transparent, 2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
