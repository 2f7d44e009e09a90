#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "game/maps/MapData.h"

/// What each round of saving writes, and how a file shows which round wrote it, and that it is whole.
namespace SavingRounds {

inline constexpr const char* mapName = "saved-over-and-over.json";

/// A square of `blocks` blocks, so that a save takes long enough to be caught in the middle.
inline MapData Map(int blocks) {
    MapData map;
    for (int i = 0; i < blocks; ++i) map.data.push_back({double(i % 100), 0, double(i / 100), i % 7});
    return map;
}

/// Long enough that its write takes a while, and different in every round.
inline std::string Filler(int round) {
    std::string filler;
    while (filler.size() < 400'000) filler += fmt::format("round {} ", round);
    return filler;
}

inline void SetPreferences(int round) {
    Preferences::SetInt("round", round);
    Preferences::SetString("filler", Filler(round));
}

/// The round of a whole map file of so many blocks, saved with the camera at x = round. Absent when it is damaged.
inline std::optional<int> RoundOfMap(const std::string& text, int blocks) {
    try {
        const auto map = FromJson<MapData>(text);
        if (std::ssize(map.data) != blocks || map.cam.x != std::floor(map.cam.x)) return {};
        return static_cast<int>(map.cam.x);
    } catch (const JsonError&) {
        return {};
    }
}

/// The same for a preferences file.
inline std::optional<int> RoundOfPreferences(const std::string& text) {
    try {
        const Json stored = Json::Parse(text);
        const int round = stored.At("round").AsInt();
        if (stored.At("filler").AsString() != Filler(round)) return {};
        return round;
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace SavingRounds
