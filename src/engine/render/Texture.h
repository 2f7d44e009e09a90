#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

class Texture;

/// A shared picture; empty means none.
using Sprite = std::shared_ptr<Texture>;

/// A picture that can be drawn. The graphics device keeps its copy for as long as this lives.
class Texture {
public:
    /// How many times its own size a picture is to be made, given that size in pixels.
    using Scaling = std::function<float(Vec2 own)>;

    /// `again`, if given, makes the same picture once more, so that it need not be kept once drawn.
    static Sprite From(Picture picture, std::string name = "", std::function<Picture()> again = {});

    /// Calls `make` when the pixels are first needed, and again if they are needed after the device took its copy.
    static Sprite Lazy(std::string name, std::function<Picture()> make);

    /// Made when first needed, at the scale that the places where it is drawn ask for (see `Need`), or at
    /// `unasked` times its own size if none did; and made again, sharper, when a place outgrows it. `find`, if given,
    /// is for `MakeAhead`: it gives the same picture where it can do so on any thread, and nothing otherwise.
    static Sprite Scalable(std::string name, float unasked, std::function<Picture(const Scaling&)> make,
                           std::function<std::optional<Picture>(const Scaling&)> find = {});

    /// A shipped SVG, PNG or JPEG, by its path below the assets folder. Read when first drawn. A drawing is rasterised
    /// at the size at which the screen shows it, or at `unaskedArtScale` times its own size where nothing says; a
    /// drawing kept from an earlier start, or drawn ahead by the build, is taken instead where it has that size, and
    /// can then be made ahead.
    static Sprite Load(const std::string& asset);
    static constexpr float unaskedArtScale = 2;
    /// Lets go of the shipped pictures that nothing uses any more, so that the device can free its copies.
    static void ForgetUnusedLoads();

    /// Starts making the pixels on a worker, at the scale asked for so far, if they have never been made and the
    /// texture can be made there: for one that is about to be drawn where no place asks for more, as in the world.
    void MakeAhead();

    const Picture& Pixels();
    /// Its pixels for a reader other than the device: made anew if they were let go, and then not kept.
    Picture PixelsOnce();
    /// Also once the pixels are let go.
    Size PixelSize();
    void Replace(Picture newPicture);

    /// For the graphics device, once it holds its own copy: frees the pixels if they can be made again.
    void LetGoOfPixels();

    /// For what draws it: it is drawn into `box`, in pixels, whole or, if `cover`, filling the box and cut. A scalable
    /// texture is made at least that sharp.
    void Need(Vec2 box, bool cover);

    /// Counts the replacements.
    int Revision() const { return revision; }

    std::string name;
    bool mipmaps = true;  ///< Off for what is drawn at its own size, or changes every frame.

private:
    struct Place {
        Vec2 box;
        bool cover;
    };
    /// What a worker made.
    struct Ahead {
        std::optional<Picture> picture;
        std::optional<Vec2> own;
        float asked = 0;
    };
    static float ScaleFor(Vec2 ownSize, Place place);
    static float ScaleFor(Vec2 ownSize, const std::vector<Place>& places, float unasked);
    float ScaleFor(Vec2 ownSize) const { return ScaleFor(ownSize, places, unasked); }
    /// Takes what the worker made, if it still serves.
    bool TakeAhead();
    /// Here and now.
    void Make();
    /// At which the picture came out, which can be more than was asked.
    float MadeScale() const;

    std::function<Picture()> make;
    std::function<Picture(const Scaling&)> makeScaled;
    std::function<std::optional<Picture>(const Scaling&)> find;
    std::future<Ahead> ahead;
    float unasked = 1;
    std::vector<Place> places;  ///< Where it is drawn, as far as they ask for more than the others.
    std::optional<Vec2> own;    ///< Its size at a scale of 1, once made.
    float scale = 0;            ///< At which it was last made.
    float asked = 0;            ///< At which it was last asked to be made; a maker may give less, as large as it can.
    std::optional<Picture> picture;
    Size size;  ///< Of the pixels last made.
    int revision = 0;
};
