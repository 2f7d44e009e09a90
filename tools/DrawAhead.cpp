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
    // Made as Texture::Load makes it where no place asks for a scale, and kept under the name that the game looks for.
    const Sprite texture =
        Texture::Scalable(drawing.stem(), Texture::unaskedArtScale,
                          [&](const Texture::Scaling& scaling) { return Drawings(folder).Draw(svg, scaling); });
    const std::string name = Drawings::Name(svg, texture->Pixels().size, Picture::LoadSvgLibrary().version);
    if (!Files::Exists(folder / name))
        throw std::runtime_error(drawing.string() + " could not be drawn under a name that the game looks for");

    if (Files::Exists(stamp))
        if (const std::string before = Files::Read(stamp); before != name) std::filesystem::remove(folder / before);
    std::filesystem::create_directories(stamp.parent_path());
    Files::Write(stamp, name);
} catch (const std::exception& error) {
    std::cerr << "draw-ahead: " << error.what() << '\n';
    return 1;
}
