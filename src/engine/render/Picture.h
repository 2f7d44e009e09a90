#pragma once

#include <cstdint>
#include <functional>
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
    /// A JPEG at about the scale that `scaleFor` gives for its own size in pixels, never smaller; a PNG whole.
    static Picture Decode(std::string_view bytes, const std::function<float(Vec2)>& scaleFor);

    /// A drawing at `scale` times its own size. For shipped art only.
    static Picture FromSvg(std::string_view svg, float scale = 1);
    /// At the scale that `scaleFor` gives for the drawing's own size in pixels.
    static Picture FromSvg(std::string_view svg, const std::function<float(Vec2)>& scaleFor);

    /// The library that draws SVG, as it was loaded.
    struct SvgLibrary {
        std::string version;  ///< As it gives it itself, "2.54.7".
        std::string file;     ///< Where the system found it; may be a link to the file itself.
    };
    /// Loads the library that draws SVG, if no drawing did yet. Throws PictureError where it cannot be loaded.
    static const SvgLibrary& LoadSvgLibrary();

    /// The size in pixels of a drawing of `own` size at `scale`.
    static Size SvgSize(glm::dvec2 own, float scale);

    /// Throws PictureError for a size that no picture may have.
    static void Check(Size size);

    std::string ToJpeg(int quality) const;
    std::string ToPng() const;

    /// Counted from the top left.
    Color At(int x, int y) const;

    Size size;
    std::vector<std::uint8_t> rgba;
};
