#include "game/ads/SkipLevelAds.h"

#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/player/GameButonManager.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/SeasonNextMap.h"
#include "game/startup/GameStateSO.h"

namespace {

using enum SkipLeveAdType;

AdPackage& Package() { return *Platform::Get().adPackage; }

}  // namespace

void SkipLevelAds::Start() {
    CountAfresh();
    adType = so->skipLevelAdType;
    Repeat(1, 1, &SkipLevelAds::invokeSeconds);
}

void SkipLevelAds::CountAfresh() {
    counter_seconds = so->skipLevelSeconds;
    counter_deaths = so->skipLevelDeaths;
    scoreBoardCanvas->btnSkipLevel->SetActive(false);
}

void SkipLevelAds::invokeSeconds() {
    if (counter_seconds > 0) --counter_seconds;
    const bool stuck = counter_seconds <= 0 && counter_deaths <= 0;
    if (stuck && gameStateSO->GameMode == GameMode::Season && isAdReady() && !seasonNextMap->isSeasonFinished())
        scoreBoardCanvas->btnSkipLevel->SetActive(true);
}

void SkipLevelAds::On_PlayerDown() {
    if (counter_deaths > 0) --counter_deaths;
}

bool SkipLevelAds::OffersRewarded() const {
    return (adType == Rewarded || adType == RewardedInters) && Package().IsRewardedAvailable();
}

bool SkipLevelAds::OffersInterstitial() const {
    return (adType == Inters || adType == RewardedInters) && Package().IsInterstitialAvailable();
}

bool SkipLevelAds::isAdReady() const { return adType == None || OffersRewarded() || OffersInterstitial(); }

void SkipLevelAds::On_SkipLevel_Clicked() {
    Log::Info("++ On_SkipLevel_Clicked");
    if (adType == None) {
        Log::Info("reklam meklam yok dumduz geciliyor");
        Skip();
    } else if (OffersRewarded()) {
        Package().ShowRewarded(Bind(*this, &SkipLevelAds::OnRewardedEnded));
    } else if (OffersInterstitial()) {
        Package().ShowInterstitial(Bind(*this, &SkipLevelAds::OnInterstitialClosed));
    }
    Log::Info("-- On_SkipLevel_Clicked");
}

void SkipLevelAds::OnRewardedEnded(bool watched) {
    if (watched)
        SkipAfterAd();
    else
        Log::Info("Rewarded izlenmedi gecis iptal");
}

void SkipLevelAds::OnInterstitialClosed() {
    Log::Info("Inters kapatildi level geciliyor");
    SkipAfterAd();
}

void SkipLevelAds::SkipAfterAd() {
    StartRoutine(analyticsManager->SendSkipLevelAds(adType));
    Skip();
}

void SkipLevelAds::Skip() {
    buttonManager->NextLevelButton();
    CountAfresh();
}
