// Renders FILE.jpg for each course FILE.json in a folder, from the camera that the course stores.

#include <iostream>

#include "engine/data/Record.h"
#include "engine/render/Camera.h"
#include "game/maps/ActiveMapSO.h"
#include "scenes/maps/MapWorld.h"
#include "support/GameHarness.h"

namespace {

Picture Photograph(Harness& game, const MapData& map) {
    // BuildMapWorld is given no map, so the course has to be in place before the stage is built.
    Kestro::SO::ActiveMapSO::i->activeMapData = map;
    game.Stage([&] {
        BuildMapWorld(MapUse::Play);
        Object& eye = Object::Create("Camera");
        eye.SetPosition(map.cam.Position());
        eye.SetRotation(Euler(Vec3(map.cam.rx, map.cam.ry, map.cam.rz)));
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 55;
        camera.farPlane = 170;
    });
    game.Advance(2s);  // The platforms are under way.
    return Camera::Main()->Render({640, 480});
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("Usage: course-pictures FOLDER");
    GameHarness game;
    game.Launch();
    // Each path is a copy, since replace_extension below changes it. An error in one course ends
    // the run, and the pictures written before it stay.
    for (Path file : std::filesystem::directory_iterator(argv[1])) {
        // This also passes over the pictures that the loop itself adds to the folder.
        if (file.extension() != ".json" || file.stem() == "index") continue;
        const Picture picture = Photograph(game, FromJson<MapData>(Files::Read(file)));
        // The picture goes beside its course, tower.json giving tower.jpg, and replaces an older
        // one.
        Files::Write(file.replace_extension(".jpg"), picture.ToJpeg(88));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
