/*
 * Makes a uniquely named folder under the system's temporary directory and owns it until
 * destruction.
 */
#pragma once

#include <cstdlib>

#include "engine/data/Files.h"

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "stridefall-XXXXXX").string();
        // Replaces the X's in `name` itself, so the path is known only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made");
        path = name;
    }

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // A copy would remove the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;

    Path path;
};
