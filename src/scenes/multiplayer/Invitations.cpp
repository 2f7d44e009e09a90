/*
 * Builds the windows for joining a friend's room and for inviting one, and wires them to their
 * controllers. `BuildInvitations` makes the part that needs no run: the keypad, the version
 * message and the offer dialog, all on one canvas with `InviteUI`. `BuildRunInvitations` starts
 * from that and adds the buttons of a running game, plus the notice, the room line and the invite
 * buttons when there is a room. The builders mostly fill in references on `InviteUI`, `JoinCanvas`
 * and `GameInviteFriend`, and some read what an earlier one has set, so their order matters.
 */
#include "scenes/multiplayer/Invitations.h"

#include "game/catalogue/LoadingCanvas.h"
#include "game/multiplayer/GameInviteFriend.h"
#include "game/multiplayer/InviteApiManager.h"
#include "game/multiplayer/InviteIpUI.h"
#include "game/multiplayer/JoinCanvas.h"
#include "game/multiplayer/JoinSetup.h"
#include "scenes/player/RunScene.h"

using Kestro::Game::ScoreBoardCanvas;

namespace {

constexpr TextStyle codeStyle = Theme::Resized(Theme::title, 44);
constexpr TextStyle centredCaption = Theme::Aligned(Theme::caption, Align::Center);

/// Light, so that a refusal's red stands out on it.
void BuildDisplay(Object& card, JoinCanvas& keypad, InviteUI& ui) {
    Object& display = Ui::Panel(card, "Display", Theme::white).Area().Sized(0, 108).Owner();
    constexpr TextStyle status = Theme::Rich(Theme::Tinted(Theme::button, Theme::raised));
    // One label serves both controllers, so whichever wrote last determines the status that is
    // seen.
    ui.txtJoinTitle = keypad.titleText = Ui::Label(display, "txtJoinStatus", "", status);
    keypad.titleText->Area().Band(Anchor::Top, 30, {12, 10});
    keypad.roomId = Ui::Label(display, "txtTypedCode", "", Theme::Tinted(codeStyle, Theme::ink));
    keypad.roomId->Area().Band(Anchor::Bottom, 58, {56, 8});

    Object& spinner = Ui::Spinner(display, "JoinSpinner", 36);
    Ui::Area(spinner).Place(Anchor::BottomRight, {14, 18}, {36, 36});
    spinner.Require<Image>().color = Theme::raised;
    // Hidden at first; `InviteUI` reaches it through `goConnecting`.
    spinner.SetActive(false);
    ui.goConnecting = spinner;
}

// The grid has three columns and fills in the order of creation: 1 to 9 make three rows, then
// delete, 0 and OK make the last. Creating the keys in another order would rearrange the pad.
void BuildKeys(Object& card, JoinCanvas& keypad) {
    Object& keys = Ui::Group(card, "Keys").Add<Grid>(3, 1.9f, 10).Area().Fit(false, true).Owner();
    // Every key, whether clicked or typed, ends up in `numpadNum` with its text: a digit, "del" or
    // "ok".
    const auto press = [&](const std::string& key) { return Bind(keypad, &JoinCanvas::numpadNum, key); };
    const auto digitKey = [&](int digit) {
        const std::string text = std::to_string(digit);
        Button& key = Ui::BlankButton(keys, "btnKey" + text, press(text));
        key.shortcut = DigitKey(digit);
        Ui::Label(key.Owner(), "Digit", text, Theme::Resized(Theme::button, 30));
    };

    for (int digit = 1; digit <= 9; ++digit) digitKey(digit);
    Ui::IconButton(keys, "btnKeyDel", "backspace", press("del"), Theme::well).shortcut = Key::Backspace;
    digitKey(0);
    Ui::Shortcut(Ui::IconButton(keys, "btnKeyOk", "check", press("ok"), Theme::primary), Key::Enter);
}

JoinCanvas& BuildKeypad(Object& canvas, InviteUI& ui) {
    const auto [window, card] =
        Ui::Dialog(canvas, "JoinPanel", "Join a friend", 440, Bind(ui, &InviteUI::CloseJoinPanel));
    // Must be set before `BuildOwnRoomLine`, which looks for the window's card through it.
    ui.CanvasJoin = window;
    auto& keypad = window.Add<JoinCanvas>();
    // The keypad only collects the code and announces it; the connecting is up to `InviteUI`.
    keypad.OnJoinRoomIdSendEvent.Add(ui, &InviteUI::ConnectWithCode);
    BuildDisplay(card, keypad, ui);
    BuildKeys(card, keypad);
    return keypad;
}

void BuildVersionMessage(Object& canvas, InviteUI& ui) {
    Object& message = Ui::Panel(canvas, "JoinVersionMessage", Theme::danger).Owner();
    Ui::Area(message).Place(Anchor::Bottom, {0, 12}, {1000, 48});
    ui.txtVersionError = Ui::Label(message, "txtJoinVersionError", "", Theme::Aligned(Theme::body, Align::Center));
    ui.txtVersionError->Area().Fill({16, 0});
    // The whole strip is handed over along with its label, because it starts hidden and has to be
    // shown with the text.
    ui.goVersionCanvas = message;
    message.SetActive(false);
}

void BuildOffer(Object& canvas, InviteIpUI& offer, JoinCanvas& keypad) {
    const auto [window, card] = Ui::Dialog(canvas, "InvitationPanel", "You are invited", 520);
    offer.goInviteUI = window;
    Ui::Paragraph(card, "txtInvitationBody", "A friend is waiting for you in this room.");
    offer.txtInviteMap = Ui::Label(card, "txtInviteMap", "", Theme::Tinted(codeStyle, Theme::primary));

    Object& row = Ui::Row(card, "Buttons");
    // Clears a code left over on the keypad before accepting the offer, so that the two can't be
    // mixed up.
    const auto connect = Ui::Both(Bind(keypad, &JoinCanvas::ClearRoomId), Bind(offer, &InviteIpUI::On_ConnectClicked));
    Ui::Shortcut(Ui::TextButton(row, "txtInvitationCancel", "Not now", Bind(offer, &InviteIpUI::On_CancelClicked)),
                 Key::Escape);
    Ui::Shortcut(Ui::PrimaryButton(row, "txtInvitationConnect", "Join", connect), Key::Enter);
}

/// Low enough to leave the end-of-run window free.
void BuildCopiedNotice(GameInviteFriend& inviter, InviteUI& ui) {
    constexpr float width = 760;
    // The notice has its own canvas, with the system order instead of the dialogs' one, so it
    // doesn't depend on which dialog is open.
    Object& notice = Ui::Card(Canvas::Create("CanvasInviteNotice", Theme::Order::system), "InviteCopiedNotice", width);
    // Clicks go through the notice to whatever is under it.
    Ui::Area(notice).Place(Anchor::Bottom, {0, 14}, {width, 0}).blocksPointer = false;
    notice.Require<Stack>().spacing = 4;
    notice.Require<Stack>().padding = {20, 12};
    notice.SetActive(false);
    inviter.goCopiedNotice = notice;

    Object& line = Ui::Row(notice, "Copied", 10);
    line.Require<Stack>().along = Align::Center;
    Ui::Icon(line, "check_circle", 28, Theme::good);
    Ui::Label(line, "txtInviteCopied", "Invitation copied. Paste it to a friend!", Theme::button);
    ui.txtRoomCode2 =
        Ui::Label(line, "txtSharedCode", InviteUiSO::noCode, Theme::Tinted(Theme::heading, Theme::primary));

    // The caption and the path share a column, so that `goPictureLines` can show or hide both at
    // once.
    Object& picture = Ui::Column(notice, "Picture", 0);
    Ui::Label(picture, "txtInvitePicture", "A picture to send with it is here:", centredCaption);
    inviter.txtPicturePath = Ui::Paragraph(picture, "txtInvitePicturePath", "", Theme::caption);
    inviter.goPictureLines = picture;
}

/// Under the keys, for telling someone where you are.
void BuildOwnRoomLine(InviteUI& ui) {
    // Goes into the keypad's card, so `BuildKeypad` must have run.
    Object& line = Ui::Row(ui.CanvasJoin->Child("Card"), "OwnRoom", 10);
    ui.txtRoomName = Ui::Label(line, "txtOwnRoom", "", Theme::caption);
    // The room's name takes up the spare width, which pushes the server and the code to the right.
    ui.txtRoomName->Area().Fit(false, true).Grow();
    ui.txtServerName = Ui::Label(line, "txtOwnServer", "", Theme::caption);
    ui.txtRoomCode3 = Ui::Label(line, "txtOwnCode", "", Theme::Tinted(Theme::caption, Theme::primary));
}

void BuildCodeButton(Object& row, GameInviteFriend& inviter, InviteUI& ui) {
    Button& button = Ui::BlankButton(row, "btnHudInvite", Bind(inviter, &GameInviteFriend::Invite), Theme::glass);
    // The width follows the text, since the code that replaces the dashes varies in length.
    button.Area().Fit(true, false);
    // Small enough that even a code of ten digits leaves the clock room, in the row of buttons that it shares.
    button.Owner().Add<Stack>(Direction::Right, 8, Insets(12, 0));
    ui.txtRoomCode = Ui::Label(button.Owner(), "txtRoomCode", "code: ---", Theme::Resized(Theme::button, 16));
    Ui::Icon(button.Owner(), "share", 24);
    Ui::Shortcut(button, Key::I);
}

void BuildEndOfRunButtons(const EndOfRunWindow& window) {
    const auto add = [&](const char* name, const char* text, const char* icon, Key key,
                         void (ScoreBoardCanvas::*handler)()) {
        Ui::Shortcut(Ui::TextButton(window.roomButtons, name, text, Bind(window.board, handler), Theme::raised, icon),
                     key);
    };
    add("txtEndInvite", "Invite", "share", Key::I, &ScoreBoardCanvas::On_InviteButton);
    add("txtEndJoin", "Join", "dialpad", Key::J, &ScoreBoardCanvas::On_JoinButton);
}

}  // namespace

Invitations BuildInvitations(LoadingCanvas& loading) {
    Object& canvas = Canvas::Create("CanvasJoin", Theme::Order::dialogs);
    // `InviteUI` comes first because the builders below store their widgets in it.
    auto& ui = canvas.Add<InviteUI>();
    ui.api = canvas.Add<InviteApiManager>();
    ui.CanvasLoading = loading;
    JoinCanvas& keypad = BuildKeypad(canvas, ui);
    BuildVersionMessage(canvas, ui);

    auto& offer = canvas.Add<InviteIpUI>();
    offer.api = canvas.Add<InviteIpApi>();
    // Gives the offer the same `InviteUI` as the keypad, so both ways of joining share one state.
    offer.invui = ui;
    BuildOffer(canvas, offer, keypad);
    // The last member opens the keypad, for any button the caller wants to attach it to.
    return {ui, keypad, Bind(keypad, &JoinCanvas::Open)};
}

void BuildRunInvitations(const RunScene& run) {
    const auto [ui, keypad, openKeypad] = BuildInvitations(run.loading);
    // Closing the keypad brings back the window that was open before it.
    ui.OnJoinPanelClosed.Add(run.buttons, &GameButonManager::GetLastWindow);
    run.window.board.canvasJoin = keypad;

    // In the top row, ahead of the other buttons: what comes under them must stay clear of the end-of-run window.
    Object& row = Ui::Area(Ui::Row(run.hud.buttons, "RoomCodeRow", 12)).Fit(true, true).Owner();
    // The row is added after the existing buttons, so it has to be moved to the front.
    row.SetSiblingIndex(0);
    // Without a room there is no code to share. Then the inviter, the notice and the labels for
    // the code aren't created, their references stay unset, and only the join button below is
    // added.
    if (JoinSetup::HasRoom()) {
        // Sits on the same object as `InviteUI`. It must exist before the builders below, which
        // fill in its references or bind to it.
        auto& inviter = ui.Owner().Add<GameInviteFriend>();
        inviter.scoreBoardCanvas = run.window.board.Owner();
        inviter.settingsCanvas = run.settings.settings.Owner();
        run.window.board.gameInviteFriend = inviter;
        BuildCopiedNotice(inviter, ui);
        BuildOwnRoomLine(ui);
        BuildCodeButton(row, inviter, ui);
        BuildEndOfRunButtons(run.window);
    }
    Ui::Shortcut(Ui::IconButton(row, "btnHudJoin", "dialpad", openKeypad, Theme::glass), Key::J);
}
