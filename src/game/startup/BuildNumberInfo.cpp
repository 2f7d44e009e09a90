/*
 * Reads the release's numbers from asset files into process-wide values, and joins them with the
 * application's version in one line. Until getBuildNumberInfo has got to a number, VersionFullInfo
 * shows it as notRead.
 */
#include "game/startup/BuildNumberInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Platform.h"

namespace {

/// A file that cannot be read leaves the number as it was.
Routine ReadNumber(const char* file, int& number) {
    try {
        const Path path = AssetPath(file);
        const std::string text = co_await Worker(Files::Read, path);
        if (Platform::Get().device.IsAndroid()) Log::Info(":Received: {}", text);
        // Text that is no number gives 0, which keeps it apart from a file that could not be read.
        number = ParseInt(text).value_or(0);
    } catch (const std::system_error& error) {
        Log::Error("Error: {}", error.what());
    }
}

}  // namespace

Routine BuildNumberInfo::getBuildNumberInfo() {
    const DeviceFacts& device = Platform::Get().device;
    if (device.IsAndroid() || device.IsIos())
        co_await ReadNumber(device.IsIos() ? iosFile : andFile, *bundleID);
    else
        bundleID = noBundle;
    co_await ReadNumber(buildNumberFile, *buildNumber);
}

std::string BuildNumberInfo::VersionFullInfo() {
    return fmt::format("Build: {}   Bundle: {}   v{}", *buildNumber, *bundleID, Platform::Get().device.appVersion);
}
