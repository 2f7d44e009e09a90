#include "scenes/startup/PrivacyGate.h"

#include "game/startup/PreInitScene.h"
#include "scenes/theme/Builders.h"

void BuildPrivacyGate() {
    auto& gate = Object::Create("PreInitScene").Add<PreInitScene>();
    Object& canvas = Canvas::Create("Canvas");
    Ui::Backdrop(canvas);
    Ui::Logo(canvas).Area().Place(Anchor::Center, {0, 230}, {640, 130});

    auto& loading = Ui::Label(canvas, "txtLoadingGame", "Loading...", Theme::hud);
    gate.LoadingText = loading.Owner();

    Object& panel = Ui::Card(canvas, "PrivacyPanel", 600);
    Ui::Area(panel).position.y = -70;
    gate.PrivacyPanel = panel;
    Ui::Label(panel, "txtPrivacyTitle", "Before you play", Theme::title);
    Ui::Paragraph(panel, "txtPrivacyBody",
                  "Stridefall shares your nick, runs and chat with other players, and records how the game is used.");
    gate.acceptToggle =
        Ui::Checkbox(panel, "txtAccept", "I accept the privacy terms", Bind(gate, &PreInitScene::On_AcceptToggle));
    gate.okButton = Ui::Shortcut(Ui::PrimaryButton(panel, "txtOk", "OK", Bind(gate, &PreInitScene::On_Ok)), Key::Enter);
    gate.okButton->interactable = false;
}
