#pragma once

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"

/// Catches writes that miss the game's folders. While it lives, the working folder, HOME and the XDG folders all point
/// into one empty folder, which must stay empty; and the listing of the watched folders must not change.
class FolderWatch {
public:
    explicit FolderWatch(std::vector<Path> watched) : watched(std::move(watched)), before(Listing()) {
        was = std::filesystem::current_path();
        std::filesystem::current_path(elsewhere.path);
        for (const char* name : variables) {
            if (const char* value = std::getenv(name)) saved[name] = value;
            setenv(name, elsewhere.path.c_str(), 1);
        }
    }

    ~FolderWatch() {
        std::filesystem::current_path(was);
        for (const char* name : variables) saved.contains(name) ? setenv(name, saved[name].c_str(), 1) : unsetenv(name);
    }

    FolderWatch(const FolderWatch&) = delete;

    /// What was made, changed or removed, by path.
    std::vector<std::string> Changes() const {
        std::vector<std::string> changes;
        for (auto entry = std::filesystem::recursive_directory_iterator(elsewhere.path); entry != decltype(entry)();
             ++entry) {
            // The OpenGL driver keeps its compiled shaders below the cache folder, as it does for every program.
            if (entry->path().filename() == "mesa_shader_cache")
                entry.disable_recursion_pending();
            else
                changes.push_back("made " + entry->path().string());
        }
        const auto after = Listing();
        for (const auto& [path, stamp] : after)
            if (!before.contains(path) || before.at(path) != stamp) changes.push_back("wrote " + path);
        for (const auto& [path, stamp] : before)
            if (!after.contains(path)) changes.push_back("removed " + path);
        return changes;
    }

private:
    static constexpr const char* variables[]{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};

    /// Size and time of the last write of every file.
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Listing() const {
        std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> listing;
        for (const Path& folder : watched)
            for (const auto& entry : std::filesystem::recursive_directory_iterator(
                     folder, std::filesystem::directory_options::follow_directory_symlink))
                listing[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                                  entry.last_write_time()};
        return listing;
    }

    std::vector<Path> watched;
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> before;
    TempFolder elsewhere;
    Path was;
    std::map<std::string, std::string> saved;
};
