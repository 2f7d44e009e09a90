#pragma once

#include <string>

#include "engine/core/ProcessWide.h"
#include "engine/core/Routine.h"

/// The numbers that a release is stamped with: one file each, among the assets.
struct BuildNumberInfo {
    static constexpr auto andFile = "and-bundle.txt";
    static constexpr auto iosFile = "ios-bundle.txt";
    static constexpr auto buildNumberFile = "build-number.txt";

    static constexpr int notRead = -5;
    static constexpr int noBundle = -4;  ///< Only the phones' stores number bundles.

    static inline ProcessWide<int> bundleID{notRead};
    static inline ProcessWide<int> buildNumber{notRead};

    static Routine getBuildNumberInfo();
    static std::string VersionFullInfo();
};
