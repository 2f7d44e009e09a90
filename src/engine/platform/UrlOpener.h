#pragma once

#include <string>

/// Hands an address to the browser, the store or the mail program. The game calls OpenUrl.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Opens web, mail and store addresses. Anything else is refused with an error line, as addresses may come from
/// outside.
void OpenUrl(const std::string& url);
