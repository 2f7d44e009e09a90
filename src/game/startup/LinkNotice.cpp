#include "game/startup/LinkNotice.h"

#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

std::string LinkNotice::Address(const std::string& url) const {
    if (IsStoreUrl(url)) return downloadPage;
    constexpr std::string_view mail = "mailto:";
    if (url.size() > mail.size() && std::equal(mail.begin(), mail.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        }))
        return url.substr(mail.size(), url.find('?') - mail.size());
    return url;
}

void LinkNotice::Show(const std::string& url) {
    const bool store = IsStoreUrl(url);
    goPlainLine->SetActive(!store);
    goStoreLine->SetActive(store);
    txtLinkAddress->text = Address(url);
    goCopied->SetActive(false);
    goNotice->SetActive(true);
}

void LinkNotice::On_Copy() {
    Platform::Get().window->SetClipboard(txtLinkAddress->text);
    goCopied->SetActive(true);
}
