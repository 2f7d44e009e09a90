/*
 * Builds the sign-in scene: two waiting pills, a sign-in card and an error card on one boot
 * canvas, wired to a LoginScene. PanelInternetCheck is an empty group that serves as a signal:
 * LoginScene holds it, and SteadyErrorCard reads whether it is active to decide when the visible
 * error card shows.
 */
#include "scenes/startup/Login.h"

#include "game/startup/LoginScene.h"
#include "scenes/startup/BootScreen.h"
#include "scenes/startup/ConnectionScreen.h"
#include "scenes/theme/Builders.h"

namespace {

/// Puts the error card up when a fetch has failed, and keeps it up through the next try, over the waiting animation.
/// A card that went away for each try would blink every two seconds, and drop a click in the making.
class SteadyErrorCard : public Component {
public:
    Ref<Object> card, failed, fetching;

    // The card's own state is its memory. A first fetch leaves it hidden, as neither side holds; a
    // failure shows it; the next fetch keeps it, since it is already active; once both `failed`
    // and `fetching` are off, it goes.
    void LateUpdate() override { card->SetActive(failed->IsActive() || (card->IsActive() && fetching->IsActive())); }
};

Object& BuildLoginPanel(Object& canvas, LoginScene& login) {
    Object& panel = BuildBootCard(canvas, "PanelLogin");
    Ui::Icon(panel, "account_circle", 72, Theme::accent);
    Ui::Label(panel, "txtSignInTitle", "Please sign in", Theme::title);
    login.txtPlayMarket = Ui::Paragraph(panel, "txtPlayMarket", "Sign in to Google Play Games to play.").Owner();
    login.txtGameCenter = Ui::Paragraph(panel, "txtGameCenter", "Sign in to Game Center to play.").Owner();

    Object& buttons = Ui::Row(panel, "Buttons");
    Ui::TextButton(buttons, "txtLoginExit", "Exit", Bind(login, &LoginScene::On_Exit));
    Ui::Shortcut(Ui::PrimaryButton(buttons, "txtLoginRetry", "Try again", Bind(login, &LoginScene::On_Login)),
                 Key::Enter);
    return panel;
}

Object& BuildErrorCard(Object& canvas, LoginScene& login) {
    Object& panel = BuildBootCard(canvas, "OfflineCard");
    Ui::Icon(panel, "cloud_off", 72, Theme::danger);
    Ui::Label(panel, "txtOfflineTitle", "No connection", Theme::title);
    Ui::Paragraph(panel, "txtOfflineBody", "Stridefall cannot reach its servers, and keeps trying.");

    Object& buttons = Ui::Row(panel, "Buttons");
    Ui::TextButton(buttons, "txtLoginExit", "Exit", Bind(login, &LoginScene::On_Exit));
    // The details dialog is built once, along with this card. A click only activates its window.
    Ui::TextButton(buttons, "txtOfflineDetails", "Details", Ui::Show(BuildConnectionDetails()));
    return panel;
}

}  // namespace

void BuildLoginScene() {
    Object& canvas = BuildBootScreen();
    auto& login = Object::Create("LoginScene").Add<LoginScene>();
    login.goLoggingInAnim = BuildBootWait(canvas, "LoggingInAnim", "txtSigningIn", "Signing in...");
    login.goLoggingInAnim->SetActive(false);
    login.goPanelLogin = BuildLoginPanel(canvas, login);
    // Left active, unlike the signing-in pill, so the scene opens on "Connecting...".
    login.goInternetCheckAnim = BuildBootWait(canvas, "InternetCheckAnim", "txtFetchingConfig", "Connecting...");
    login.goPanelInternetCheck = Ui::Group(canvas, "PanelInternetCheck");

    // Sits on the canvas and not on the card, because it has to bring the card back after
    // switching it off.
    auto& steady = canvas.Add<SteadyErrorCard>();
    steady.card = BuildErrorCard(canvas, login);
    steady.failed = login.goPanelInternetCheck;
    steady.fetching = login.goInternetCheckAnim;
}
