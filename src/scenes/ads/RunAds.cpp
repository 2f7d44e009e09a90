/*
 * Creates the ad manager and the level skip for a run, and hooks them to the run's collision
 * events and score board. When the player goes down both components are told; a completed level
 * goes to AdManager alone.
 */
#include "scenes/ads/RunAds.h"

#include "game/ads/AdManager.h"
#include "game/ads/SkipLevelAds.h"
#include "scenes/player/RunScene.h"
#include "scenes/theme/Builders.h"

void BuildRunAds(const RunScene& run) {
    // An ad comes when an attempt has ended, never in the way of the next one.
    auto& ads = Object::Create("AdManager").Add<AdManager>();
    run.rig.collisions.OnPlayerDown.Add(Bind(ads, &AdManager::ShowAd));
    run.rig.collisions.OnLavelComplete.Add(Bind(ads, &AdManager::ShowAd));

    auto& board = run.window.board;
    auto& skip = Object::Create("SkipLevelAds").Add<SkipLevelAds>();
    skip.buttonManager = run.buttons;
    skip.seasonNextMap = run.season;
    skip.scoreBoardCanvas = board;
    run.rig.collisions.OnPlayerDown.Add(Bind(skip, &SkipLevelAds::On_PlayerDown));

    // The link runs both ways: skip already holds the board, and the button below calls the board,
    // not skip.
    board.skipLevelAds = skip;
    Button& button =
        Ui::TextButton(run.window.actions, "txtSkipLevel", "Skip this level",
                       Bind(board, &Kestro::Game::ScoreBoardCanvas::On_SkipLevelButton), Theme::good, "fast_forward");
    board.btnSkipLevel = Ui::Shortcut(button, Key::K).Owner();
}
