#pragma once

#include <functional>
#include <string>
#include <vector>

/// Hands an address to the browser, the store or the mail program. The game calls OpenUrl.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
    /// What nothing on the device would open, since the last call. A desktop learns that only when the program that
    /// it asked has ended.
    virtual std::vector<std::string> TakeUnopened() { return {}; }
};

/// Opens web, mail and store addresses. Anything else is refused with an error line, as addresses may come from
/// outside.
void OpenUrl(const std::string& url);

/// Whether it is an app store's page, which only a phone opens.
bool IsStoreUrl(const std::string& url);
/// Whether it is a mail address, `mailto:` and what follows.
bool IsMailUrl(const std::string& url);

/// `show` is called on the main thread with each address that nothing on the device would open, so that the player
/// can be shown it, to take it elsewhere.
void OnUnopenedUrl(std::function<void(const std::string& url)> show);

/// The engine's own: tells `show` of what came back since the last frame.
void DeliverUnopenedUrls();
