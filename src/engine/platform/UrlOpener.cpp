#include "engine/platform/UrlOpener.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Strings.h"
#include "engine/platform/Platform.h"

namespace {

bool MayOpen(const std::string& url) {
    constexpr std::string_view beginnings[]{
        "HTTP://", "HTTPS://", "MAILTO:", "MARKET://", "APPMARKET://", "ITMS-APPS://"};
    std::string upper = url;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::ranges::any_of(beginnings, [&](std::string_view beginning) { return upper.starts_with(beginning); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void OpenUrl(const std::string& url) {
    if (MayOpen(url))
        Platform::Get().urlOpener->Open(url);
    else
        Log::Error("Refused to open '{}'", Strings::OneLine(url));
}
