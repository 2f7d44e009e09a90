// Saves a map through the editor's scene and the preferences, over and over, until it is killed. Before each save it
// writes "saving map N" or "saving preferences N" on its output, and after it "saved ..."; the file of round N holds N.
//
//     keep-saving HOME BLOCKS FIRST-ROUND

#include <fmt/format.h>

#include <cstdio>

#include "engine/data/Preferences.h"
#include "engine/render/Camera.h"
#include "robustness/saving/Rounds.h"
#include "scenes/maps/Catalogue.h"
#include "scenes/maps/MapWorld.h"
#include "support/Harness.h"

namespace {

class Saver : public Harness {
public:
    explicit Saver(const Path& home) { platform.folders = DesktopFolders(home); }

protected:
    void Install() override { ShipMaps(); }
};

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    Saver saver(argv[1]);
    saver.Launch();

    Asset<Kestro::SO::ActiveMapSO> active;
    active->activeMapData = SavingRounds::Map(std::atoi(argv[2]));
    active->activeMapFileName = SavingRounds::mapName;
    active->activeMapFilePath = Kestro::SO::UserMapsFolder() / SavingRounds::mapName;
    std::filesystem::create_directories(Kestro::SO::UserMapsFolder());
    saver.Stage([] {
        Object::Create("Camera").Add<Camera>();
        BuildMapWorld(MapUse::Edit);
    });
    auto& loader = saver.The<Kestro::BuildSystem::MapLoadSave>();
    Say("ready");

    for (int round = std::atoi(argv[3]);; ++round) {
        Camera::Main()->Owner().SetPosition({static_cast<float>(round), 0, 0});
        Say(fmt::format("saving map {}", round));
        loader.SaveActiveMap();
        Say(fmt::format("saved map {}", round));

        SavingRounds::SetPreferences(round);
        Say(fmt::format("saving preferences {}", round));
        Preferences::Save();
        Say(fmt::format("saved preferences {}", round));
    }
}
