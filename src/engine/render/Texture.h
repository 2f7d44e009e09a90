#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Picture.h"

class Texture;

/// A shared picture; empty means none.
using Sprite = std::shared_ptr<Texture>;

/// A picture that can be drawn. The graphics device keeps its copy for as long as this lives.
class Texture {
public:
    /// `again`, if given, makes the same picture once more, so that it need not be kept once drawn.
    static Sprite From(Picture picture, std::string name = "", std::function<Picture()> again = {});

    /// Calls `make` when the pixels are first needed, and again if they are needed after the device took its copy.
    static Sprite Lazy(std::string name, std::function<Picture()> make);

    /// A shipped SVG, PNG or JPEG, by its path below the assets folder. Read when first drawn.
    /// A drawing is rasterised at twice its own size, for large screens.
    static Sprite Load(const std::string& asset);

    const Picture& Pixels();
    /// Also once the pixels are let go.
    Size PixelSize();
    void Replace(Picture newPicture);

    /// For the graphics device, once it holds its own copy: frees the pixels if they can be made again.
    void LetGoOfPixels();

    /// Counts the replacements.
    int Revision() const { return revision; }

    std::string name;
    bool mipmaps = true;  ///< Off for what is drawn at its own size, or changes every frame.

private:
    std::function<Picture()> make;
    std::optional<Picture> picture;
    Size size;  ///< Of the pixels last made.
    int revision = 0;
};
