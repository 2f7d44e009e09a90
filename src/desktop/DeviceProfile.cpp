/*
 * Gathers what the game is told about its device, lets a JSON file replace parts of it, and hands
 * the result to the platform along with scripted services. ThisMachine fills in the facts,
 * Override writes over them, and ApplyTo passes on what has gathered by then, so the order of
 * these calls matters. DesktopFolders stands apart and works out where files lie.
 */
#include "desktop/DeviceProfile.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/data/Record.h"
#include "engine/platform/Platform.h"

namespace {

// Turns getenv's null into an empty string, so callers treat unset and empty variables alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Such as "pt_BR".
std::string Locale() {
    // The first variable that is set wins. The cut drops encoding and modifier: "de_DE.UTF-8"
    // gives "de_DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string value = Variable(name); !value.empty()) return value.substr(0, value.find_first_of(".@"));
    return "";
}

Path XdgFolder(const char* variable, const char* belowHome) {
    // A relative path counts as unset, as the XDG specification asks.
    if (const Path set = Variable(variable); set.is_absolute()) return set / "stridefall";
    if (Variable("HOME").empty()) throw std::runtime_error("HOME is not set; name a folder with --home");
    return Path(Variable("HOME")) / belowHome / "stridefall";
}

}  // namespace

DeviceProfile DeviceProfile::ThisMachine() {
    utsname system{};
    uname(&system);
    DeviceProfile profile;
    profile.facts.appVersion = STRIDEFALL_VERSION;
    profile.facts.appIdentifier = "com.stridefall.online";
    profile.facts.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;

    const std::string locale = Locale();
    // A locale without an underscore, such as "C", leaves both fields as they were.
    if (const std::size_t split = locale.find('_'); split != locale.npos) {
        profile.facts.language = locale.substr(0, split);
        profile.facts.region = locale.substr(split + 1);
    }
    return profile;
}

void DeviceProfile::Override(const Path& file) {
    try {
        Records::Read(Json::Parse(Files::Read(file)), *this);
    } catch (const JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void DeviceProfile::ApplyTo(Platform& platform) const {
    platform.device = facts;
    platform.gameServices = MakeSignInStandIn(signIn);
    platform.adPackage = MakeTestAdPackage(ads);
    platform.adMediation = MakeTestAdMediation(ads);
}

Folders DesktopFolders(const std::optional<Path>& home) {
    const auto folder = [&](const char* name, const char* variable, const char* belowHome) {
        // With a home of "/tmp/a" the persistent folder is "/tmp/a/data/game", and neither HOME
        // nor the XDG variables are read.
        return home ? std::filesystem::absolute(*home) / name : XdgFolder(variable, belowHome);
    };
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {.assets = programFolder / "assets",
            .persistent = folder("data", "XDG_DATA_HOME", ".local/share") / "game",
            .temporary = folder("cache", "XDG_CACHE_HOME", ".cache"),
            .drawn = programFolder / "drawn",
            .preferencesFile = folder("config", "XDG_CONFIG_HOME", ".config") / "preferences.json"};
}
