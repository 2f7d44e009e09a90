/*
 * Builds the consent scene: the quality set-up, then the boot screen with a waiting pill and a
 * hidden privacy card. PreInitScene receives the pill, the card, the checkbox and the OK button,
 * and handles their events.
 */
#include "scenes/startup/PrivacyGate.h"

#include "game/startup/PreInitScene.h"
#include "scenes/startup/AutoQuality.h"
#include "scenes/startup/BootScreen.h"
#include "scenes/startup/Links.h"
#include "scenes/theme/Builders.h"

void BuildPrivacyGate() {
    BuildQualitySetUp();
    Object& canvas = BuildBootScreen();
    auto& gate = Object::Create("PreInitScene").Add<PreInitScene>();
    gate.privacyUrl = Links::privacyPage;
    gate.LoadingText = BuildBootWait(canvas, "LoadingText", "txtLoadingGame", "Loading...");

    Object& panel = BuildBootCard(canvas, "PrivacyPanel");
    gate.PrivacyPanel = panel;
    Ui::Label(panel, "txtPrivacyTitle", "Before you play", Theme::title);
    Ui::Paragraph(panel, "txtPrivacyBody",
                  "Stridefall shares your nick, runs and chat with other players, and records how the game is used.");
    Ui::TextButton(panel, "txtReadPrivacy", "Read the privacy policy", Bind(gate, &PreInitScene::On_PrivacyPolicy),
                   Theme::raised, "open_in_new");
    gate.acceptToggle =
        Ui::Checkbox(panel, "txtAccept", "I accept the privacy terms", Bind(gate, &PreInitScene::On_AcceptToggle));
    // Ui::Shortcut would pin the key cap to a corner. Here the cap is an ordinary child of the
    // row, so the row's stack lays it out after the label.
    gate.acceptToggle->shortcut = Key::Space;
    Ui::KeyCap(gate.acceptToggle->Owner(), Key::Space);
    gate.okButton = Ui::Shortcut(Ui::PrimaryButton(panel, "txtOk", "OK", Bind(gate, &PreInitScene::On_Ok)), Key::Enter);
    // Matches the checkbox, which starts without its mark.
    gate.okButton->interactable = false;
}
