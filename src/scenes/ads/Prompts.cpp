/*
 * Builds three dialogs: the ad consent, the rating prompt and the pop-up for the other game. Each
 * function makes a component that carries the behaviour, builds a window on a canvas of its own,
 * and hands the component the objects it has to show, hide or change. Buttons reach the component
 * through bound methods. The canvases have different orders, 3 for consent, 2 for rating and 1 for
 * the pop-up above the common base, so they do not compete for the same layer.
 */
#include "game/ads/GdprManager.h"
#include "game/ads/PopAd.h"
#include "game/ads/VoteSystem.h"
#include "scenes/ads/Ads.h"
#include "scenes/startup/Links.h"
#include "scenes/theme/Builders.h"

void BuildConsentDialog(Object* settingsButtons) {
    auto& manager = Object::Create("GdprManager").Add<GdprManager>();
    auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasConsent", Theme::Order::dialogs + 3), "Consent", "Your ad choices", 660);
    manager.gdprCanvas = window;

    Ui::Paragraph(card, "txtConsentBody",
                  "Ads keep Stridefall free. May our ad partners use your device's identifiers to choose ads for you? "
                  "You can change this in the settings.");
    // Neither answer is dressed up as the one to give.
    Object& answers = Ui::Row(card, "Answers");
    // Both answers hide the window and differ only in the method they call. A new way out of this
    // dialog would have to report an answer too, or the manager would not learn of it.
    Ui::TextButton(answers, "txtConsentNo", "No, thanks",
                   Ui::Both(Ui::Hide(window), Bind(manager, &GdprManager::GdprConsentFalse)));
    Ui::TextButton(answers, "txtConsentYes", "Yes, I agree",
                   Ui::Both(Ui::Hide(window), Bind(manager, &GdprManager::GdprConsentTrue)));

    // The button goes into the caller's settings, not into the dialog, and the manager keeps its
    // object. With null, nothing is added.
    if (settingsButtons)
        manager.gdprButton = Ui::TextButton(*settingsButtons, "txtAdChoices", "Ad choices",
                                            Bind(manager, &GdprManager::OpenGdprCanvas), Theme::raised, "policy")
                                 .Owner();
}

void BuildRatingPrompt() {
    auto& vote = Object::Create("VoteSystem").Add<VoteSystem>();
    vote.googlePlayStoreId = Links::googlePlayStoreId;
    vote.huaweiStoreId = Links::huaweiStoreId;
    // The two pictures a star can have. The component gets both, so it can repaint the row after a
    // click.
    vote.starActive = IconSprite("star");
    vote.starPassive = IconSprite("star_border");

    auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasVote", Theme::Order::dialogs + 2), "Vote", "Enjoying Stridefall?", 560);
    vote.goCanvasVote = window;
    // A player who gave five stars may still not want to go to the store.
    Ui::CloseButton(card, "btnDismissVote", Bind(vote, &VoteSystem::On_CancelClicked));
    Ui::Paragraph(card, "txtVoteBody", "Pick a star to tell us how we are doing.");

    Object& stars = Ui::Row(card, "Stars", 6);
    stars.Require<Stack>().along = Align::Center;
    // The index runs from 0 to 4 and is bound to the click, so the third star calls On_StarClicked
    // with 2. The images are added in the same order, which keeps an image's place in StarImages
    // equal to the index its button sends.
    for (int index = 0; index < 5; ++index) {
        Button& star = Ui::BlankButton(stars, "btnStar" + std::to_string(index),
                                       Bind(vote, &VoteSystem::On_StarClicked, index), Color::Clear());
        // The button is a little larger than its icon, 80 against 72, so a click just beside the
        // star still counts.
        star.Area().Sized(80, 80);
        // Each star starts as an outline, the same icon as `starPassive`.
        vote.StarImages.emplace_back(Ui::Icon(star.Owner(), "star_border", 72, Theme::primary));
    }

    // The thanks and the three buttons below are handed over as objects, not as texts or buttons,
    // so that the component can switch each of them on and off as a whole.
    vote.txtThanks = Ui::Paragraph(card, "txtVoteThanks", "Thank you!", Theme::heading).Owner();
    vote.btnVote = Ui::Shortcut(Ui::PrimaryButton(card, "txtVoteInStore", "Rate us in the store",
                                                  Bind(vote, &VoteSystem::On_VoteClicked)),
                                Key::Enter)
                       .Owner();
    vote.btnClose =
        Ui::Shortcut(Ui::TextButton(card, "txtVoteClose", "Close", Bind(vote, &VoteSystem::On_CloseClicked)),
                     Key::Escape)
            .Owner();
    // Shares its handler with the cross in the corner, so both ways of declining do the same.
    // Escape is also the key of "Close", so only one of these two buttons should be active at a
    // time.
    vote.btnCancel =
        Ui::Shortcut(Ui::TextButton(card, "txtVoteLater", "Not now", Bind(vote, &VoteSystem::On_CancelClicked)),
                     Key::Escape)
            .Owner();
}

void BuildOtherGamePopUp() {
    // The counter has an object of its own, apart from the canvas and its window.
    Object::Create("PopAdCounter").Add<PopAdCounter>();

    Object& canvas = Canvas::Create("CanvasPopAd", Theme::Order::dialogs + 1);
    auto [window, card] = Ui::Dialog(canvas, "OtherGame", "More from our team", 520);
    // Opens the store page. It gets both addresses, and this function does not choose between the
    // stores.
    auto& panel = window.Add<PopAdCanvas>();
    panel.googleStoreUrl = Links::otherGameOnGooglePlay;
    panel.huaweiStoreUrl = Links::otherGameOnHuawei;

    Ui::Art(card, "OtherGamePicture", Texture::Load("art/other-game.svg"), {464, 220}).radius = Theme::radius;
    Ui::Paragraph(card, "txtOtherGameBody", "Like Stridefall? Try our other game.");
    Ui::PrimaryButton(card, "txtOtherGameStore", "See it in the store", Bind(panel, &PopAdCanvas::On_OpenStoreUrl));

    auto& show = canvas.Add<PopAdShow>();
    show.popAd = window;
    // The cross is the one button here that hides the window, and it starts inactive below. Until
    // it is switched on, the dialog offers only the way to the store.
    show.closeBut = Ui::CloseButton(card, "btnCloseOtherGame", Ui::Hide(window)).Owner();
    show.closeBut->SetActive(false);
}
