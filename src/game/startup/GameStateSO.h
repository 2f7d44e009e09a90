#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// How the current map was reached.
enum class GameMode { Undef, Normal, Season };

inline std::string NameOf(GameMode mode) {
    constexpr const char* names[]{"Undef", "Normal", "Season"};
    return names[static_cast<int>(mode)];
}

/// Which map is in play and how it was reached, kept across scenes.
class GameStateSO : public StateAsset {
public:
    static constexpr Asset<GameStateSO> i{};

    ::GameMode GameMode = ::GameMode::Undef;
    std::string SeasonName;
    int SeasonMapIdx = 0;
    bool gameActive = false;  ///< An attempt is on: neither finished nor dead.

    void OnEnable() override { gameActive = false; }
};
