#pragma once

#include <optional>

#include "desktop/SignInStandIn.h"
#include "desktop/ads/TestAds.h"
#include "engine/platform/Device.h"

struct Platform;

/// The device that the game believes it runs on: this machine, unless a JSON file says otherwise. That is how the
/// phones' and the stores' branches are run on a desktop.
struct DeviceProfile {
    static DeviceProfile ThisMachine();

    /// Takes over the keys that the file holds. Throws when it cannot be read.
    void Override(const Path& file);

    /// Gives the platform these facts, and fresh stand-ins for what only phones have.
    void ApplyTo(Platform& platform) const;

    DeviceFacts facts;
    SignInScript signIn;
    AdStock ads;

    constexpr void Fields(auto& field) {
        field("platform", facts.platform);
        field("operatingSystem", facts.operatingSystem);
        field("installerName", facts.installerName);
        field("installMode", facts.installMode);
        field("language", facts.language);
        field("region", facts.region);
        field("signIn", signIn);
        field("ads", ads);
    }
};

/// The XDG folders, or with `home` all below that one. The assets lie beside the program.
Folders DesktopFolders(const std::optional<Path>& home);
