#pragma once

#include "engine/core/Component.h"
#include "game/ads/SkipLevelAdsSO.h"

class AnalyticsManagerSO;
class GameButonManager;
class GameStateSO;
class SeasonNextMap;
namespace Kestro::Game {
class ScoreBoardCanvas;
}

/// Offers a player who is stuck on a season's map the next one, for the price of an ad.
class SkipLevelAds : public Component {
public:
    Asset<SkipLevelAdsSO> so;
    Asset<GameStateSO> gameStateSO;
    Asset<AnalyticsManagerSO> analyticsManager;
    Ref<GameButonManager> buttonManager;
    Ref<SeasonNextMap> seasonNextMap;
    Ref<Kestro::Game::ScoreBoardCanvas> scoreBoardCanvas;

    void On_PlayerDown();
    void On_SkipLevel_Clicked();

    void Start() override;

private:
    void invokeSeconds();
    bool isAdReady() const;
    bool OffersRewarded() const;
    bool OffersInterstitial() const;

    void OnRewardedEnded(bool watched);
    void OnInterstitialClosed();
    void SkipAfterAd();
    void Skip();
    void CountAfresh();

    // What is left to spend on this map before the skip is offered.
    int counter_seconds = 0;
    int counter_deaths = 0;
    SkipLeveAdType adType = SkipLeveAdType::Rewarded;
};
