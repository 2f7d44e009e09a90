/*
 * Builds the dialog that asks about personalised ads and, on request, a settings button that opens
 * it again. GdprManager holds the window and receives the answer.
 */
#include "game/ads/GdprManager.h"
#include "scenes/ads/Ads.h"
#include "scenes/theme/Builders.h"

void BuildConsentDialog(Object* settingsButtons) {
    auto& manager = Object::Create("GdprManager").Add<GdprManager>();
    auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasConsent", Theme::Order::dialogs + 3), "Consent", "Your ad choices", 660);
    // The manager needs the window before the settings button can open it.
    manager.gdprCanvas = window;

    Ui::Paragraph(card, "txtConsentBody",
                  "Ads keep Stridefall free. May our ad partners use your device's identifiers to choose ads for you? "
                  "You can change this in the settings.");
    // Neither answer is dressed up as the one to give.
    Object& answers = Ui::Row(card, "Answers");
    // Each answer does two things, hiding the window and telling the manager. No close button is
    // added, so the player leaves by giving an answer.
    Ui::TextButton(answers, "txtConsentNo", "No, thanks",
                   Ui::Both(Ui::Hide(window), Bind(manager, &GdprManager::GdprConsentFalse)));
    Ui::TextButton(answers, "txtConsentYes", "Yes, I agree",
                   Ui::Both(Ui::Hide(window), Bind(manager, &GdprManager::GdprConsentTrue)));

    // Null means that the caller has no settings to offer, and `gdprButton` then stays as it was.
    if (settingsButtons)
        manager.gdprButton = Ui::TextButton(*settingsButtons, "txtAdChoices", "Ad choices",
                                            Bind(manager, &GdprManager::OpenGdprCanvas), Theme::raised, "policy")
                                 .Owner();
}
