/*
 * Builds the account services and the button that opens the account deletion dialog. The dialog
 * shows a number for the player to type, and passes the attempt to the DeleteAccount component.
 * That component is given the number's label, the input field, the marks for a wrong and an
 * accepted number and the failure section as fields, so it can show whichever fits.
 */
#include "scenes/startup/AccountScreen.h"

#include "game/startup/AuthApi.h"
#include "game/startup/DeleteAccount.h"
#include "game/startup/UserApi.h"
#include "scenes/theme/Builders.h"

namespace {

/// A hidden, centred row of an icon and a text.
Object& BuildMark(Object& parent, const std::string& name, const std::string& icon, Color color, std::string text) {
    Object& mark = Ui::Row(parent, name, 8);
    mark.Require<Stack>().along = Align::Center;
    Ui::Icon(mark, icon, 28, color);
    // The label is named after its mark, so "DeleteWrong" holds "txtDeleteWrong".
    Ui::Label(mark, "txt" + name, std::move(text), Theme::Tinted(Theme::body, color));
    mark.SetActive(false);
    return mark;
}

// Puts two messages, for an unreachable server and for a refusal, above one pair of buttons. The
// screen gets each message as a field of its own, so it can show just the one that applies. The
// section as a whole starts hidden.
Object& BuildFailure(Object& card, DeleteAccount& screen) {
    Object& failure = Ui::Column(card, "DeleteFailed");
    const TextStyle style = Theme::Tinted(Theme::body, Theme::danger.Lighter(0.25f));
    screen.goUnreachable =
        Ui::Paragraph(failure, "txtDeleteFailed", "The server could not be reached. Nothing has been deleted.", style)
            .Owner();
    screen.goRefused = Ui::Paragraph(failure, "txtDeleteRefused",
                                     "The server could not delete your account. Nothing has been deleted.", style)
                           .Owner();
    Object& buttons = Ui::Row(failure, "Buttons");
    // This Escape and the one on the "Keep it" button hide the same window, so the result is the
    // same whichever of them answers.
    Ui::Shortcut(Ui::TextButton(buttons, "txtDeleteClose", "Close", Ui::Hide(screen.Owner())), Key::Escape);
    // Calls DeleteMyAccountConfirm, while the Delete button and the input field go through
    // DeleteMyAccount.
    Ui::TextButton(buttons, "txtDeleteRetry", "Try again", Bind(screen, &DeleteAccount::DeleteMyAccountConfirm),
                   Theme::danger);
    failure.SetActive(false);
    return failure;
}

Object& BuildDeletionScreen() {
    // One step above the order of the settings dialog, so that this one shows in front when it is
    // opened from there.
    const auto [window, card] = Ui::Dialog(Canvas::Create("CanvasDeleteAccount", Theme::Order::dialogs + 1),
                                           "DeleteAccount", "Delete your account?", 640);
    auto& screen = window.Add<DeleteAccount>();
    // Shared by the Delete button and the field's submit, so that Enter does the same as a click.
    const Ui::Action confirm = Bind(screen, &DeleteAccount::DeleteMyAccount);

    Ui::Paragraph(card, "txtDeleteBody",
                  "Your account, your level, your settings and the maps on this device will be deleted for good, and "
                  "the game will close. Type this number to confirm.");
    screen.deleteNumsText =
        Ui::Label(card, "DeleteNumber", "", Theme::Tinted(Theme::Resized(Theme::title, 48), Theme::primary));
    screen.delNumInput = Ui::Field(card, "inpDeleteNumber", "Type the number");
    screen.delNumInput->characterLimit = 10;
    screen.delNumInput->onSubmit.Add(confirm);
    screen.delNoImg = BuildMark(card, "DeleteWrong", "cancel", Theme::danger.Lighter(0.25f), "That is not the number.");
    screen.delOkImg = BuildMark(card, "DeleteAccepted", "check_circle", Theme::good, "Deleting your account...");
    screen.goFailed = BuildFailure(card, screen);

    Object& buttons = Ui::Row(card, "Buttons");
    screen.noDelButton = Ui::Shortcut(Ui::TextButton(buttons, "txtDeleteNo", "Keep it", Ui::Hide(window)), Key::Escape);
    screen.yesDelButton = Ui::TextButton(buttons, "txtDeleteYes", "Delete", confirm, Theme::danger);
    return window;
}

}  // namespace

void BuildAccountServices() {
    Object& account = Object::Create("Account");
    account.Add<UserApi>();
    account.Add<AuthApi>();
}

void BuildDeleteAccountButton(Object& parent) {
    // The deletion screen is built together with the button and not on the first click, so each
    // call makes a dialog of its own.
    Ui::TextButton(parent, "txtDeleteAccount", "Delete account", Ui::Show(BuildDeletionScreen()), Theme::raised,
                   "delete_forever");
}
