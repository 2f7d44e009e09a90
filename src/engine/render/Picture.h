#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// 8-bit RGBA pixels, top row first, alpha not multiplied in.
struct Picture {
    static constexpr int longestSide = 4096;

    Picture() = default;
    /// Transparent. Throws PictureError for an empty or enormous size.
    explicit Picture(Size size);

    /// JPEG or PNG. Throws PictureError for anything else, and for what is broken or enormous.
    static Picture Decode(std::string_view bytes);

    /// A drawing at `scale` times its own size. For shipped art only.
    static Picture FromSvg(std::string_view svg, float scale = 1);

    std::string ToJpeg(int quality) const;
    std::string ToPng() const;

    /// Counted from the top left.
    Color At(int x, int y) const;

    Size size;
    std::vector<std::uint8_t> rgba;
};
