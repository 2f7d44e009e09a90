// Draws a shipped drawing as the game draws it where nothing asks for a scale, into the folder where the game looks
// for drawings made ahead, so that it need not draw it at start. For the art that the world shows at one scale only.
//
// usage: draw-ahead DRAWING FOLDER STAMP     STAMP names the picture made; the one that it named before goes.

#include <iostream>

#include "engine/render/Drawings.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: draw-ahead DRAWING FOLDER STAMP");
    const Path drawing = argv[1], folder = argv[2], stamp = argv[3];
    const std::string svg = Files::Read(drawing);
    const auto own = Drawings::OwnSize(svg);
    if (!own) throw std::runtime_error(drawing.string() + " gives no size in pixels that the game could look for");
    // As Texture does for a drawing that no place asks to be sharper.
    const float scale = std::min(Texture::unaskedArtScale, Picture::longestSide / float(std::max(own->x, own->y)));
    const std::string name = Drawings::Name(svg, Picture::SvgSize(*own, scale));

    std::filesystem::create_directories(folder);
    Files::Write(folder / name, Picture::FromSvg(svg, scale).ToPng());
    if (Files::Exists(stamp))
        if (const std::string before = Files::Read(stamp); before != name) std::filesystem::remove(folder / before);
    std::filesystem::create_directories(stamp.parent_path());
    Files::Write(stamp, name);
} catch (const std::exception& error) {
    std::cerr << "draw-ahead: " << error.what() << '\n';
    return 1;
}
