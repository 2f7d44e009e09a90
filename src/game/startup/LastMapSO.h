#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// The catalogue map in play. Numbers are decimal texts.
class LastMapSO : public StateAsset {
public:
    static constexpr Asset<LastMapSO> i{};

    std::string LastMapName = "GameSceneDebugMap";
    std::string LastMapId = "GameSceneDebugMapID";
    std::string LastMapNick;  ///< The author's.
    std::string LastMapVersion;
    std::string LastMapFeatured;
    std::string LastSeasonName;  ///< What the administrator last typed; not this map's season.
    std::string LastMapSeasonName;
    std::string LastMapSeasonMapIdx;

    /// For a map that is not in the catalogue.
    void Forget() {
        LastMapName = LastMapId = LastMapNick = LastMapVersion = "";
        LastMapFeatured = LastMapSeasonName = LastMapSeasonMapIdx = "";
    }
};
