#include "game/ads/AdManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Platform.h"
#include "game/ads/MAXAds.h"
#include "game/ads/MAXAdsHelper.h"
#include "game/startup/LoginScene.h"

namespace {

/// Not a member: a package ad may close after the scene that asked for it has gone.
void CountShown() {
    ++Asset<AdManagerSO>()->ads_shown;
    Asset<AnalyticsSO>()->AdsShownTotal.Increment();
}

}  // namespace

void AdManager::Start() { StartRoutine(Begin()); }

Routine AdManager::Begin() {
    Log::Info("AdManager Start 1");
    co_await Until([] { return *LoginScene::isConfigApplied; });
    MAXAdsHelper::StartAdsIfConsentAnswered();
    Repeat(1, 1, &AdManager::say);
    Log::Info("AdManager Start 2");
}

void AdManager::say() {
    if (so->paused) return;
    so->sayac = Saturate<int>(so->sayac - 1.0);
    Log::Info("so.sayac: {}", so->sayac);
}

void AdManager::ShowAd() {
    if (!Platform::Get().adPackage->IsInitialized())
        return Log::Warning("ShowAd fail: the ads package is not initialised");
    if (so->sayac > 0) return Log::Warning("ShowAd fail: _sayac > 0 + _sayac: {}", so->sayac);
    After(5 * Time::Delta(), &AdManager::_showad);
}

void AdManager::_showad() {
    constexpr auto interstitial = AdMediation::Format::Interstitial;
    AdPackage& package = *Platform::Get().adPackage;
    AdMediation& sdk = *Platform::Get().adMediation;
    const bool packageReady = package.IsInterstitialAvailable();
    const bool sdkReady = sdk.IsReady(interstitial, MAXAds::InterstitialAdUnitId);
    if (!packageReady && !sdkReady) {
        ++so->ads_notfound;
        analyticsSo->AdsNotFoundTotal.Increment();
        return;
    }

    analyticsSo->AdsShownRequest.Increment();
    so->sayac = so->aralik;
    if (sdkReady && (!packageReady || Random::Range(0, 100) < ads_max_prob)) {
        sdk.Show(interstitial, MAXAds::InterstitialAdUnitId);
        CountShown();
    } else {
        package.ShowInterstitial(CountShown);
    }
}
