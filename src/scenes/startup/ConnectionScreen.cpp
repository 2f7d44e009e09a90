/*
 * Builds a hidden dialog with one row for each of three connection steps, and hands its icons,
 * messages and buttons to a ConnectionCheckCanvas. The two public functions differ in where they
 * put the ConnectionCheck that refers to it: on an object of its own, or on the dialog's window.
 */
#include "scenes/startup/ConnectionScreen.h"

#include "game/startup/ConnectionCheckCanvas.h"
#include "scenes/theme/Builders.h"

namespace {

// Hands the row's picture and message back through `icon` and `message`, so the caller's fields
// refer to the widgets made here. With "Config" as the step, the names become RowConfig,
// txtConnectionConfig, imgConfig and txtConfigMessage.
void BuildRow(Object& card, const std::string& step, std::string label, Ref<Image>& icon, Ref<Text>& message) {
    Object& row = Ui::Panel(card, "Row" + step, Theme::well).Area().Sized(0, 68).Owner();
    row.Add<Stack>(Direction::Right, Theme::gap, Insets(18, 0));
    Ui::Label(row, "txtConnection" + step, std::move(label), Theme::Resized(Theme::heading, 21))
        .Area()
        .Fit(false, true)
        .Sized(190, 0);
    icon = Ui::Art(row, "img" + step, nullptr, {32, 32});
    message = Ui::Label(row, "txt" + step + "Message", "", {.size = 17, .wrap = true});
    message->Area().Fit(false, false).Sized(0, 60).Grow();
}

ConnectionCheckCanvas& BuildScreen() {
    const auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasConnection", Theme::Order::dialogs), "ConnectionScreen", "Connection", 720);
    auto& screen = window.Add<ConnectionCheckCanvas>();
    screen.iconWait = IconSprite("hourglass_empty");
    screen.iconSuccess = IconSprite("check_circle");
    screen.iconFail = IconSprite("error");
    screen.colorWait = Theme::primary;
    screen.colorSuccess = Theme::good;
    screen.colorFail = Theme::danger.Lighter(0.25f);

    BuildRow(card, "Config", "Configuration", screen.imgConfig, screen.txtConfigMessage);
    BuildRow(card, "Servers", "Servers", screen.imgServers, screen.txtServersMessage);
    BuildRow(card, "Socket", "Rooms", screen.imgSocket, screen.txtSocketMessage);

    Object& buttons = Ui::Row(card, "Buttons");
    Ui::Shortcut(Ui::TextButton(buttons, "txtConnectionClose", "Close", Bind(screen, &ConnectionCheckCanvas::On_Close)),
                 Key::Escape);
    screen.btnRetry =
        Ui::PrimaryButton(buttons, "txtConnectionRetry", "Try again", Bind(screen, &ConnectionCheckCanvas::On_Retry));
    return screen;
}

}  // namespace

void BuildConnectionCheck() {
    Object::Create("ConnectionCheck").Add<ConnectionCheck>().connectionCheckCanvas = BuildScreen();
}

Object& BuildConnectionDetails() {
    ConnectionCheckCanvas& screen = BuildScreen();
    // The check shares the window's object here, so showing or hiding the window switches both.
    // The caller gets that object back to show it.
    screen.Owner().Add<ConnectionCheck>().connectionCheckCanvas = screen;
    return screen.Owner();
}
