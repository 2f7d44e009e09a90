/*
 * Shows the files of the user maps folder as cards in the shared map grid, opens the pop-up for a
 * clicked card, and starts new maps under a free number. The file name travels from the folder
 * through the card's hidden map name to the pop-up, which opens the file by it. The shared
 * `listingType` says whose cards the grid holds, so it is set when listing and tested on a click.
 * A counter in the preferences keeps the last number given out.
 */
#include "game/catalogue/MapListLocalUserMaps.h"

#include <algorithm>

#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/MapPopController.h"
#include "game/startup/SceneLoader.h"

using Kestro::SO::UserMapsFolder;

namespace {

constexpr const char* counterKey = "usermapcounter";

std::string WithoutExtension(const std::string& fileName) { return Strings::Replaced(fileName, ".json", ""); }

/// Shorter names first, which puts numbers in their order.
std::vector<std::string> MapFileNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(UserMapsFolder()))
        if (file.is_regular_file() && !Files::IsTemporary(file)) names.push_back(file.path().filename().string());
    // Compares length first and text second: "9.json" comes before "10.json", which plain text
    // order would turn round.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(name.size(), name); });
    return names;
}

}  // namespace

int MapListLocalUserMaps::PrefMapCounter() { return Preferences::GetInt(counterKey); }

void MapListLocalUserMaps::SetPrefMapCounter(int number) { Preferences::SetInt(counterKey, number); }

void MapListLocalUserMaps::Start() {
    mpc->SetActive(false);
    panelNewMap->SetActive(false);
    // `listingType` is static and outlives this component, so it may still say Local from before;
    // the grid is then filled at once.
    if (*CanvasMapList::listingType == MapListingType::Local) On_ListUserMaps();
}

void MapListLocalUserMaps::On_ListUserMaps() {
    CanvasMapList::listingType = MapListingType::Local;
    Log::Info("On_ListUserMaps");
    cc->Clear();
    for (const std::string& name : MapFileNames())
        CanvasMapList::AddNewElement(*cc->panelElement, *cc->panelContent,
                                     {.mapname = name,
                                      .imgPath = Kestro::SO::ThumbnailPath(name),
                                      .localmapname = "My map " + WithoutExtension(name)});
    // Raised after the last card is added, so listeners find the full list.
    onListed.Raise();
}

void MapListLocalUserMaps::On_ElementClicked(Ref<Object> el2) {
    if (*CanvasMapList::listingType != MapListingType::Local) return;
    const MapElement map = MapElement::ReadFrom(*el2);
    Log::Info("OnElementClicked: {} {}", map.mapname, map.nick);
    // Set before the pop-up is activated, because its OnEnable loads the picture by this name.
    mpc->fileName = map.mapname;
    mpc->txtMapName->text = "My Stridefall " + WithoutExtension(map.mapname);
    mpc->SetActive(true);
}

void MapListLocalUserMaps::On_CreateNewMap() {
    Log::Info("On_CreateNewMap");
    const auto fileName = [](int number) { return fmt::format("{}.json", number); };
    // The counter is only a starting point, and files that exist are stepped over: with the
    // counter at 4 and "5.json" present, the new map is number 6, and 6 is stored.
    int number = PrefMapCounter() + 1;
    while (Files::Exists(UserMapsFolder() / fileName(number))) ++number;
    SetPrefMapCounter(number);

    activeMap->activeMapFileName = fileName(number);
    activeMap->activeMapFilePath = UserMapsFolder() / fileName(number);
    // Drops the data of the map opened before, so that it does not pass for the new map's. No file
    // is written here.
    activeMap->activeMapData.reset();
    SceneLoader::Load(SceneName::BuildScene);
}

void MapListLocalUserMaps::On_DeleteMap(const std::string& id) {
    Log::Info("On_DeleteMap");
    // A name with folder parts could lead the path out of the maps folder, to a file that is no
    // map.
    if (!Files::IsPlainName(id)) return Log::Error("On_DeleteMap: '{}' is not the name of a map", id);
    const Path path = UserMapsFolder() / (id + ".json");
    Log::Info("deleting: {}", path.string());
    // A missing file is no error to `remove`, so the log line below appears then too. Other
    // failures throw.
    std::filesystem::remove(path);
    Log::Info("deleted: {}", path.string());
}

void MapListLocalUserMaps::On_ResetCounter() {
    Log::Info("On_ResetCounter");
    // Leaves the files alone; the next new map takes the lowest free number from 1 up.
    SetPrefMapCounter(0);
}
