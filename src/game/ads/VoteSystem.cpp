/*
 * Shows a star-rating panel when the stored count of games won reaches a limit, and reports the
 * clicks on its stars and buttons. CheckVote runs at the start and after the debug switches in
 * Update; it stores the limit it asked at, so the same one does not ask twice. Vote and Close
 * store the voted flag, which ends the asking, while Cancel leaves the next limit free to ask
 * again.
 */
#include "game/ads/VoteSystem.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "game/startup/Util.h"

namespace {

constexpr const char* votedKey = "voted";
constexpr const char* shownKey = "VoteShown";  ///< The highest threshold that has been asked at.
constexpr int firstHappyStar = 3;              ///< From here on the player is sent to the store.

}  // namespace

void VoteSystem::Start() {
    // Hiding comes before CheckVote, which may show the panel again.
    for (const auto& hidden : {goCanvasVote, btnClose, btnVote, txtThanks}) hidden->SetActive(false);
    btnCancel->SetActive(true);
    CheckVote();
    storeUrl = Util::StorePage(googlePlayStoreId, huaweiStoreId);
}

void VoteSystem::CheckVote() {
    if (Preferences::GetBool(votedKey)) return;
    const int gamesWon = analyticsSo->GamesWon.Get();
    // With 20 wins and 0 stored, limits 3 and 15 pass in turn and 30 does not, so 15 ends up
    // stored.
    for (const int limit : so->showLimits) {
        const int voteShown = Preferences::GetInt(shownKey);
        if (gamesWon < limit || voteShown >= limit) continue;
        Log::Info("l: {} VoteShown: {}", limit, voteShown);
        Preferences::SetInt(shownKey, limit);
        goCanvasVote->SetActive(true);
        btnCancel->SetActive(true);
        StartRoutine(analyticsManager->SendVoteCanvasShown(gamesWon, limit));
    }
}

void VoteSystem::Report(const char* button) {
    StartRoutine(analyticsManager->SendVoteCanvasButtonClicked(button, analyticsSo->GamesWon.Get(),
                                                               Preferences::GetInt(shownKey), star_idx));
}

// idx counts from 0: 2 lights three stars and offers Close, 3 lights four and offers the store.
void VoteSystem::On_StarClicked(int idx) {
    for (int star = 0; const auto& image : StarImages) image->sprite = star++ <= idx ? starActive : starPassive;
    // Set before Report, which sends it along.
    star_idx = "star-" + std::to_string(idx);
    btnCancel->SetActive(false);
    txtThanks->SetActive(true);
    Report("vote-star");
    btnVote->SetActive(idx >= firstHappyStar);
    btnClose->SetActive(idx < firstHappyStar);
}

void VoteSystem::On_VoteClicked() {
    Preferences::SetBool(votedKey, true);
    goCanvasVote->SetActive(false);
    Report("vote-btn-vote");
    OpenUrl(storeUrl);
}

void VoteSystem::On_CloseClicked() {
    Preferences::SetBool(votedKey, true);
    Report("vote-btn-close");
    goCanvasVote->SetActive(false);
}

void VoteSystem::On_CancelClicked() {
    Report("vote-btn-cancel");
    goCanvasVote->SetActive(false);
}

void VoteSystem::On_StoreReview_Click() {
    Log::Warning("++ On_StoreReview_Click");
    Log::Warning("-- On_StoreReview_Click");
}

void VoteSystem::Update() {
    const auto recheck = [this] {
        Log::Info("Prefs.GamesWon: {}", analyticsSo->GamesWon.Get());
        CheckVote();
    };
    // The exchange clears the switch as it reads it, so one setting acts once.
    if (std::exchange(dbg_wonGame, false)) {
        analyticsSo->GamesWon.Increment();
        recheck();
    }
    if (std::exchange(dbg_reset, false)) {
        analyticsSo->GamesWon.Set(0);
        Preferences::SetInt(shownKey, 0);
        Preferences::SetBool(votedKey, false);
        recheck();
    }
}
