#pragma once

#include <string>

#include "engine/data/Files.h"

/// What the device and the installation say about themselves.
struct DeviceFacts {
    std::string appVersion;
    std::string appIdentifier;
    std::string platform = "LinuxPlayer";  ///< Or "Android", "IPhonePlayer".
    std::string operatingSystem;
    std::string installerName;            ///< The store's package name; empty when side-loaded.
    std::string installMode = "Unknown";  ///< Or "Store", "DeveloperBuild", "Adhoc", "Enterprise", "Editor".
    std::string language = "en";          ///< ISO 639 code.
    std::string region;                   ///< ISO 3166 code.

    bool IsAndroid() const { return platform == "Android"; }
    bool IsIos() const { return platform == "IPhonePlayer"; }
};

/// The engine creates those that are written to.
struct Folders {
    Path assets;      ///< Shipped with the game.
    Path persistent;  ///< The player's data.
    Path temporary;   ///< May be emptied by the system.
    Path drawn;       ///< Drawings of the art that the build made, in Drawings' names; any may be missing.
    Path preferencesFile;
};
