/*
 * Picks what to show for an address and copies exactly what is shown, so a store link puts
 * downloadPage on the clipboard.
 */
#include "game/startup/LinkNotice.h"

#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

std::string LinkNotice::Address(const std::string& url) const {
    if (IsStoreUrl(url)) return downloadPage;
    constexpr std::size_t scheme = std::string_view("mailto:").size();
    if (!IsMailUrl(url) || url.size() == scheme) return url;
    // For "mailto:team?subject=Hi" the '?' is at 11, and 11 - 7 leaves 4 characters, "team".
    // Without a '?', the count is huge and substr stops at the end of the text.
    return url.substr(scheme, url.find('?') - scheme);
}

void LinkNotice::Show(const std::string& url) {
    const bool store = IsStoreUrl(url);
    goPlainLine->SetActive(!store);
    goStoreLine->SetActive(store);
    txtLinkAddress->text = Address(url);
    // Clears the mark that a copy of an earlier address may have left.
    goCopied->SetActive(false);
    goNotice->SetActive(true);
}

void LinkNotice::On_Copy() {
    Platform::Get().window->SetClipboard(txtLinkAddress->text);
    goCopied->SetActive(true);
}
