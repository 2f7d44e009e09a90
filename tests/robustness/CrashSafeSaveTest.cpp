#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "robustness/saving/Rounds.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

/// What a killed saver said about one file: the last round it began, and whether it finished that one.
struct Said {
    std::optional<int> begun;
    bool finished = false;

    void Hear(const std::string& line, const std::string& what) {
        if (line.starts_with("saving " + what + ' ')) begun = std::stoi(line.substr(8 + what.size())), finished = false;
        if (line.starts_with("saved " + what + ' ')) finished = true;
    }

    /// The rounds whose file may be there. The one before a begun round is the old file, if the saver wrote it.
    bool Allows(std::optional<int> found, std::optional<int> before) const {
        if (!begun) return found == before;
        return found == begun || (!finished && found == (*begun == first ? before : *begun - 1));
    }

    int first = 0;
};

std::optional<std::string> ReadIfThere(const Path& file) {
    return Files::Exists(file) ? std::optional(Files::Read(file)) : std::nullopt;
}

std::vector<Path> TemporaryFiles(const Path& folder) {
    std::vector<Path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (Files::IsTemporary(entry.path())) found.push_back(entry.path());
    return found;
}

/// Starts a saver on the home and ends it once it has started.
void Restart(const Path& home) {
    ChildProcess saver({BuildPath("keep-saving"), home, "10", "1"});
    while (saver.AwaitLine() != "ready") {
    }
}

}  // namespace

TEST(CrashSafeSave, AMapOrPreferencesKilledWhileSavingAreTheOldFileOrTheNewOneWhole) {
    const char* kills = std::getenv("STRIDEFALL_KILLS");  // For a long run.
    const int rounds = kills ? std::atoi(kills) : 6;
    constexpr int blocks = 20'000;
    const TempFolder home;
    const Path map = home.path / "data/game/usermaps" / SavingRounds::mapName;
    const Path preferences = home.path / "config/preferences.json";

    std::mt19937 random(20261230);
    std::optional<int> mapRound, preferencesRound;
    int next = 1, caughtInMap = 0, caughtInPreferences = 0, oldFilesKept = 0;
    for (int kill = 0; kill < rounds; ++kill) {
        ChildProcess saver({BuildPath("keep-saving"), home.path, std::to_string(blocks), std::to_string(next)});
        while (saver.AwaitLine() != "ready") {
        }
        // Real time, not a game's: the point is to land anywhere in what the saver is doing.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 400'000)(random)));
        saver.Signal(SIGKILL);

        Said mapSaid{.first = next}, preferencesSaid{.first = next};
        try {
            for (;;) {
                const std::string line = saver.AwaitLine();
                mapSaid.Hear(line, "map"), preferencesSaid.Hear(line, "preferences");
            }
        } catch (const std::runtime_error&) {  // All that it said before it died has been heard.
        }
        saver.Stop(SIGKILL);

        const auto mapText = ReadIfThere(map), preferencesText = ReadIfThere(preferences);
        const std::optional<int> mapFound = mapText ? SavingRounds::RoundOfMap(*mapText, blocks) : std::nullopt;
        const std::optional<int> preferencesFound =
            preferencesText ? SavingRounds::RoundOfPreferences(*preferencesText) : std::nullopt;
        ASSERT_TRUE(!mapText || mapFound) << "The map is damaged after kill " << kill;
        ASSERT_TRUE(!preferencesText || preferencesFound) << "The preferences are damaged after kill " << kill;
        EXPECT_TRUE(mapSaid.Allows(mapFound, mapRound)) << "The map is of round " << mapFound.value_or(-1);
        EXPECT_TRUE(preferencesSaid.Allows(preferencesFound, preferencesRound))
            << "The preferences are of round " << preferencesFound.value_or(-1);

        caughtInMap += mapSaid.begun && !mapSaid.finished;
        caughtInPreferences += preferencesSaid.begun && !preferencesSaid.finished;
        oldFilesKept +=
            (mapSaid.begun && !mapSaid.finished && mapFound != mapSaid.begun) ||
            (preferencesSaid.begun && !preferencesSaid.finished && preferencesFound != preferencesSaid.begun);
        mapRound = mapFound, preferencesRound = preferencesFound;
        next = std::max(mapSaid.begun.value_or(0), preferencesSaid.begun.value_or(0)) + 1;
    }
    std::printf(
        "%d kills: %d while saving the map, %d while saving the preferences; %d left the old file, and %zu "
        "unfinished writes lie aside. The last rounds were %d.\n",
        rounds, caughtInMap, caughtInPreferences, oldFilesKept, TemporaryFiles(home.path).size(), next - 1);

    // The next start comes later, and finds what the kills left beside one in each folder that the game writes.
    // Only another game's save under way, begun a moment ago, stays.
    for (const char* folder : {"data/game/usermaps", "data/game/screenshots", "data/game/cache",
                               "data/game/ghost_records", "data/game/userdata", "config", "cache"}) {
        std::filesystem::create_directories(home.path / folder);
        Files::Write(home.path / folder / ".writing-left", "half a file");
    }
    std::vector<Path> left = TemporaryFiles(home.path);
    for (const Path& file : left)
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const Path underWay = home.path / "data/game/usermaps/.writing-under-way";
    Files::Write(underWay, "half a file");
    Restart(home.path);
    for (const Path& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(underWay));
}
