/*
 * Builds a mailto link and has the platform open it, with the subject and body escaped so that
 * their spaces and line breaks survive inside the query.
 */
#include "game/catalogue/CanvasSupport.h"

#include "engine/net/Url.h"
#include "engine/platform/UrlOpener.h"

void CanvasSupport::On_ContactSupport_Clicked() {
    SendEmail(address, "Stridefall Support Request",
              "Hi, \r\n\r\nI have a problem with Stridefall.  \r\n\r\n \r\n\r\n ");
}

void CanvasSupport::SendEmail(const std::string& to, const std::string& title, const std::string& content) {
    OpenUrl("mailto:" + to + "?subject=" + Url::EscapeQuery(title) + "&body=" + Url::EscapeQuery(content));
}
