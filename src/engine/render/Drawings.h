#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "engine/render/Picture.h"

/// The shipped SVG art as it was last drawn at each size, kept in a folder as PNG. Decoding a drawing takes a fraction
/// of drawing it again, which a player feels at start, where the boot screen and the menu draw all their art at once.
/// A drawing is known by its SVG and its size in pixels, so art that changes, or a window of another size, simply
/// draws anew; the least recently used go once more than `kept` are there. The build draws ahead the art that is only
/// ever drawn at one size, into a folder that is read before that one and never written, so that even the first start
/// need not draw it.
class Drawings {
public:
    static constexpr int kept = 200;

    explicit Drawings(Path folder, Path drawnAhead = {})
        : folder(std::move(folder)), drawnAhead(std::move(drawnAhead)) {}
    /// The game's own, among what the system may empty, and the build's.
    explicit Drawings(const Folders& folders) : Drawings(folders.temporary / "drawings", folders.drawn) {}

    /// `svg` at the scale that `scaleFor` gives for its own size, as Picture::FromSvg draws it.
    Picture Draw(std::string_view svg, const std::function<float(Vec2)>& scaleFor) const;
    /// What Draw gives where the drawing is kept or drawn ahead, read without drawing, keeping or logging anything, so
    /// on any thread; none where it is not there or cannot be read, which Draw then finds out and says.
    std::optional<Picture> Find(std::string_view svg, const std::function<float(Vec2)>& scaleFor) const;

    /// The size that the root element gives in plain pixels, read without drawing anything; none when it gives it
    /// otherwise (in other units, or only as a view box), which leaves the drawing to find it.
    static std::optional<glm::dvec2> OwnSize(std::string_view svg);

    /// The name of the file that holds `svg` drawn at `size` by the library of `version`, which is in it because
    /// another version may draw the same art a little otherwise.
    static std::string Name(std::string_view svg, Size size, std::string_view version);

private:
    /// Where the drawing of an SVG at some size is, or is to be kept.
    struct Place {
        Size size;
        Path file;
        std::optional<Picture> found;
    };
    using Damaged = std::function<void(const Path& file, const std::exception& why)>;
    /// None for an SVG whose own size cannot be read. A file that cannot be read is told to `damaged` and passed by.
    /// Writes nothing unless `keeping`.
    std::optional<Place> Look(std::string_view svg, const std::function<float(Vec2)>& scaleFor, const Damaged& damaged,
                              bool keeping) const;
    /// The picture in `file`, if it is there and of `size`.
    static std::optional<Picture> Read(const Path& file, Size size, const Damaged& damaged);
    void Keep(const Path& file, const Picture& picture) const;
    /// The version of the library that draws, which the system may have upgraded since the build: noted in the folder
    /// when it is first learnt, if `note`, so that a later start need not load the library to know it. None where the
    /// library cannot be loaded.
    std::optional<std::string> LibraryVersion(bool note) const;

    Path folder, drawnAhead;
};
