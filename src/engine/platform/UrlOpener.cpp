/*
 * Passes an address to the platform's opener only if its scheme is a known one, and carries those
 * that nothing opened back to the callback that OnUnopenedUrl has stored.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/data/Strings.h"
#include "engine/platform/Platform.h"

namespace {

ProcessWide<std::function<void(const std::string&)>> showUnopened;

bool StartsWithAny(const std::string& url, std::initializer_list<std::string_view> beginnings) {
    std::string upper = url;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::ranges::any_of(beginnings, [&](std::string_view beginning) { return upper.starts_with(beginning); });
}

// A control character such as a line break refuses even a known scheme. Bytes above 127 pass, as
// they are compared unsigned.
bool MayOpen(const std::string& url) {
    return (StartsWithAny(url, {"HTTP://", "HTTPS://"}) || IsMailUrl(url) || IsStoreUrl(url)) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void OpenUrl(const std::string& url) {
    if (MayOpen(url))
        Platform::Get().urlOpener->Open(url);
    else
        Log::Error("Refused to open '{}'", Strings::OneLine(url));
}

bool IsStoreUrl(const std::string& url) { return StartsWithAny(url, {"MARKET://", "APPMARKET://", "ITMS-APPS://"}); }

bool IsMailUrl(const std::string& url) { return StartsWithAny(url, {"MAILTO:"}); }

void OnUnopenedUrl(std::function<void(const std::string& url)> show) { showUnopened = std::move(show); }

void DeliverUnopenedUrls() {
    UrlOpener* opener = Platform::Get().urlOpener.get();
    if (!opener) return;
    for (const std::string& url : opener->TakeUnopened()) {
        Log::Warning("Nothing on this device opens '{}'", Strings::OneLine(url));
        // Without a callback the address is only logged.
        if (*showUnopened) Guarded([&] { (*showUnopened)(url); });
    }
}
