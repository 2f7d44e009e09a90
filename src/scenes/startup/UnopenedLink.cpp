/*
 * Shows an address that could not be opened in a dialog from which it can be copied. The scene's
 * LinkNotice is used again if there is one; otherwise the dialog is built and its window, lines
 * and copied row are handed to a new one.
 */
#include "scenes/startup/UnopenedLink.h"

#include "engine/core/Search.h"
#include "game/startup/LinkNotice.h"
#include "scenes/startup/Links.h"
#include "scenes/theme/Builders.h"

namespace {

LinkNotice& BuildLinkNotice() {
    Object& canvas = Canvas::Create("CanvasLinkNotice", Theme::Order::system);
    // On the canvas and not on the window, so hiding the window leaves the component's own object
    // active.
    auto& notice = canvas.Add<LinkNotice>();
    notice.downloadPage = Links::downloadPage;
    const auto [window, card] =
        Ui::Dialog(canvas, "LinkNotice", "Nothing here opens this link", 640, Bind(notice, &LinkNotice::On_Close));
    notice.goNotice = window;

    notice.goPlainLine =
        Ui::Paragraph(card, "txtLinkNoticeBody", "Copy the address, and open it where you can:").Owner();
    notice.goStoreLine =
        Ui::Paragraph(card, "txtLinkNoticeStore", "There is no app store on this computer. Get Stridefall here:")
            .Owner();
    notice.txtLinkAddress = Ui::Paragraph(card, "LinkAddress", "", Theme::Tinted(Theme::heading, Theme::primary));

    Object& copied = Ui::Row(card, "LinkCopied", 8);
    // Ui::Row has already added this Stack; it is fetched to change its alignment.
    copied.Require<Stack>().along = Align::Center;
    Ui::Icon(copied, "check_circle", 28, Theme::good);
    Ui::Label(copied, "txtLinkCopied", "Copied. Paste it wherever you like.", Theme::Tinted(Theme::body, Theme::good));
    notice.goCopied = copied;

    Ui::Shortcut(Ui::PrimaryButton(card, "txtLinkCopy", "Copy", Bind(notice, &LinkNotice::On_Copy), "content_copy"),
                 Key::Enter);
    return notice;
}

}  // namespace

void ShowUnopenedLink(const std::string& url) {
    // The builder runs only when the search finds nothing, so repeated links do not pile up
    // dialogs.
    LinkNotice* notice = FindFirst<LinkNotice>();
    (notice ? *notice : BuildLinkNotice()).Show(url);
}
