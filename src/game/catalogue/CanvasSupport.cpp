#include "game/catalogue/CanvasSupport.h"

#include "engine/data/Strings.h"
#include "engine/net/Url.h"
#include "engine/platform/UrlOpener.h"

void CanvasSupport::On_ContactSupport_Clicked() {
    SendEmail(address, "Stridefall Support Request", "Hi, \r\n\r\nI have a problem with Stridefall.  \r\n\r\n \r\n\r\n ");
}

void CanvasSupport::SendEmail(const std::string& to, const std::string& title, const std::string& content) {
    // A mail program does not read a plus as a blank.
    const auto escaped = [](const std::string& text) { return Strings::Replaced(Url::EscapeQuery(text), "+", "%20"); };
    OpenUrl("mailto:" + to + "?subject=" + escaped(title) + "&body=" + escaped(content));
}
