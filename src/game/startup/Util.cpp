/*
 * Answers questions about versions, the device and its store. The functions keep no state: each
 * works from its arguments or from what the platform reports at that moment.
 */
#include "game/startup/Util.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"

namespace {

/// Vectors order as versions do: 1.5 is below 1.5.0.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> parts;
    // For "1.5" the first pass reads "1" and moves `begin` to 2; the second finds no dot, so `end`
    // becomes npos, substr stops at the end of the text and the loop ends after "5". After a
    // trailing dot `begin` equals the length, which substr still accepts.
    for (std::size_t begin = 0, end = 0; end != text.npos; begin = end + 1) {
        end = text.find('.', begin);
        const std::optional<int> part = ParseInt(std::string_view(text).substr(begin, end - begin));
        if (!part || *part < 0) throw std::invalid_argument("'" + text + "' is not made of version numbers");
        parts.push_back(*part);
    }
    if (parts.size() < 2 || parts.size() > 4) throw std::invalid_argument("'" + text + "' needs two to four numbers");
    return parts;
}

}  // namespace

bool Util::CompareVersions(const std::string& appv, const std::string& mapv) {
    try {
        // Numbers are compared one by one, not as text: 1.10 is at least 1.9, since 10 is above 9.
        // When one is the start of the other, the longer is higher, so 1.5 does not satisfy 1.5.0.
        return ParseVersion(appv) >= ParseVersion(mapv);
    } catch (const std::invalid_argument& error) {
        Log::Error("CompareVersions Err: {}", error.what());
        return false;
    }
}

std::string Util::DeviceID() {
    Log::Info("DeviceID: ");
    try {
        const std::string id = GameServices::Get().LocalUser().id;
        // An id needs at least four characters to count.
        return Strings::Length(id) > 3 ? id : "";
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return fmt::format("fail: {}", Random::Range(10000, 99999));
    }
}

bool Util::iOS() {
    const std::string& system = Platform::Get().device.operatingSystem;
    const bool found = system.find("iPhone OS") != system.npos || system.find("iOS") != system.npos;
    Log::Info("{}", found ? "iOS true" : "iOS false");
    return found;
}

bool Util::getGdprRegion() {
    constexpr std::string_view regions[]{"BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI",
                                         "DK", "HR", "MT", "SK", "DE", "IT", "NL", "FI", "EE", "CY", "AT", "SE",
                                         "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI", "GB", "GR", "OE"};
    // The match is exact, so the region must come as a two-letter code in capitals. Greece and the
    // United Kingdom are listed under two codes each, EL and GR, UK and GB.
    return std::ranges::count(regions, Platform::Get().device.region) > 0;
}

bool Util::IsHuaweiInstall() { return Platform::Get().device.installerName == "com.huawei.appmarket"; }

std::string Util::StorePage(const std::string& googlePlayStoreId, const std::string& huaweiStoreId) {
    // Each scheme opens its own store's app. An installer other than Huawei's, or an unknown one,
    // leads to the Google Play form.
    return IsHuaweiInstall() ? "appmarket://details?id=" + huaweiStoreId : "market://details?id=" + googlePlayStoreId;
}
