#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Files.h"

/// What the command line asks of the game.
struct Options {
    /// Absent when it has only printed the help or the version. Throws for a wrong option.
    static std::optional<Options> Parse(int argc, char** argv, const std::string& version);

    std::optional<Path> home;
    std::optional<Path> device;
    std::optional<std::string> services;  ///< A URL without a slash at its end.
    Size windowSize{1280, 720};
    bool verbose = false;
};
