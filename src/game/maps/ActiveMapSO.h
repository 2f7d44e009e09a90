#pragma once

#include <optional>
#include <string>

#include "engine/core/StateAsset.h"
#include "engine/data/Files.h"
#include "game/maps/MapData.h"

namespace Kestro::SO {

/// The map that the next game scene plays, or the next editor scene edits.
class ActiveMapSO : public StateAsset {
public:
    static constexpr Asset<ActiveMapSO> i{};

    std::optional<MapData> activeMapData = MapData();  ///< Absent for a map that has yet to be built.

    // Of the last local map: a map from the catalogue leaves them as they are.
    std::string activeMapFileName;
    Path activeMapFilePath;
};

/// Where the player's own maps are kept. Made when it is missing.
Path UserMapsFolder();

/// Where the picture of one of those maps is kept, by the name of the map's file.
Path ThumbnailPath(const std::string& mapFileName);

}  // namespace Kestro::SO
