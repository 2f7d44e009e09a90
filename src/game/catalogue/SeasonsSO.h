#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// The season that the menu shows off, and how far each season is open.
class SeasonsSO : public StateAsset {
public:
    static constexpr Asset<SeasonsSO> i{};

    std::string featuredSeason;      ///< As the catalogue knows it.
    std::string featuredSeasonName;  ///< As players read it.

    /// Every map of every season is open, so progress is only logged.
    int GetSeasonUnlockIndex(const std::string& season_name) const;
    void SetSeasonUnlockIndex(const std::string& season_name, int idx) const;
};
