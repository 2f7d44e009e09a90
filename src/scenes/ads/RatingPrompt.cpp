/*
 * Puts together the rating dialog on a canvas of its own and wires its widgets into one
 * VoteSystem, which holds the references and receives the clicks. A star passes its index to
 * On_StarClicked; the store, close and put-off buttons go to other handlers of the same component.
 * No rating logic runs here.
 */
#include "game/ads/VoteSystem.h"
#include "scenes/ads/Ads.h"
#include "scenes/startup/Links.h"
#include "scenes/theme/Builders.h"

void BuildRatingPrompt() {
    auto& vote = Object::Create("VoteSystem").Add<VoteSystem>();
    vote.googlePlayStoreId = Links::googlePlayStoreId;
    vote.huaweiStoreId = Links::huaweiStoreId;
    vote.starActive = IconSprite("star");
    vote.starPassive = IconSprite("star_border");

    auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasVote", Theme::Order::dialogs + 2), "Vote", "Enjoying Stridefall?", 560);
    // No corner cross: "Not now" is the one way to put it off, and it goes once a star is chosen.
    vote.goCanvasVote = window;
    Ui::Paragraph(card, "txtVoteBody", "Pick a star to tell us how we are doing.");

    Object& stars = Ui::Row(card, "Stars", 6);
    stars.Require<Stack>().along = Align::Center;
    // Indices run from 0 to 4, so the third star sends 2. StarImages is filled in the same order,
    // which makes StarImages[2] the icon of that star.
    for (int index = 0; index < 5; ++index) {
        Button& star = Ui::BlankButton(stars, "btnStar" + std::to_string(index),
                                       Bind(vote, &VoteSystem::On_StarClicked, index), Color::Clear());
        star.Area().Sized(80, 80);
        vote.StarImages.emplace_back(Ui::Icon(star.Owner(), "star_border", 72, Theme::primary));
    }

    vote.txtThanks = Ui::Paragraph(card, "txtVoteThanks", "Thank you!", Theme::heading).Owner();
    Button& rate = Ui::PrimaryButton(card, "txtVoteInStore", "Rate us in the store",
                                     Bind(vote, &VoteSystem::On_StoreReview_Click));
    // A second listener on the same button: one press reaches both On_StoreReview_Click and
    // On_VoteClicked.
    rate.onClick.Add(vote, &VoteSystem::On_VoteClicked);
    vote.btnVote = Ui::Shortcut(rate, Key::Enter).Owner();
    // Close and "Not now" share Escape, so the key is unambiguous only while one of the two is
    // showing.
    vote.btnClose =
        Ui::Shortcut(Ui::TextButton(card, "txtVoteClose", "Close", Bind(vote, &VoteSystem::On_CloseClicked)),
                     Key::Escape)
            .Owner();
    vote.btnCancel =
        Ui::Shortcut(Ui::TextButton(card, "txtVoteLater", "Not now", Bind(vote, &VoteSystem::On_CancelClicked)),
                     Key::Escape)
            .Owner();
}
