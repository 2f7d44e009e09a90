#include "game/ads/MAXAds.h"

#include "engine/platform/Platform.h"
#include "game/ads/AdLoader.h"

namespace {

using Format = AdMediation::Format;
using Strip = AdMediation::Strip;

AdMediation& Sdk() { return *Platform::Get().adMediation; }

}  // namespace

void MAXAds::Start() {
    interstitial = AddLoader(Format::Interstitial, InterstitialAdUnitId, interstitialStatusText);
    rewarded = AddLoader(Format::Rewarded, RewardedAdUnitId, rewardedStatusText);

    showInterstitialButton->onClick.Add(*this, &MAXAds::ShowInterstitial);
    showRewardedButton->onClick.Add(*this, &MAXAds::ShowRewardedAd);
    showRewardedInterstitialButton->onClick.Add(*this, &MAXAds::ShowRewardedInterstitialAd);
    showBannerButton->onClick.Add(*this, &MAXAds::ToggleBannerVisibility);
    showMRecButton->onClick.Add(*this, &MAXAds::ToggleMRecVisibility);
    mediationDebuggerButton->onClick.Add([] { Sdk().ShowMediationDebugger(); });

    Sdk().initialized.Add(*this, &MAXAds::OnSdkInitialized);
    Sdk().SetSdkKey(MaxSdkKey);
    Sdk().SetVerboseLogging(true);
    Sdk().Initialize();
    if (Sdk().IsInitialized()) InitAds();
}

AdLoader& MAXAds::AddLoader(Format format, const std::string& unitId, Ref<Text> status) {
    auto& loader = Owner().Add<AdLoader>(format, unitId);
    loader.onStatus.Add([status](std::string text) { status->text = std::move(text); });
    return loader;
}

void MAXAds::OnSdkInitialized() {
    Log::Info("MAX SDK Initialized - MAXAds");
    InitAds();
}

void MAXAds::InitAds() {
    AdMediation::Events& events = Sdk().On(Format::Rewarded);
    events.displayed.Add(*this, &MAXAds::OnRewardedDisplayed);
    events.clicked.Add(*this, &MAXAds::OnRewardedClicked);
    events.rewarded.Add(*this, &MAXAds::OnRewardReceived);

    rewarded->Begin();
    Sdk().CreateStrip(Strip::Banner, BannerAdUnitId);
    Sdk().CreateStrip(Strip::Rectangle, MRecAdUnitId);
    interstitial->Begin();
}

void MAXAds::ShowInterstitial() { interstitial->Show(); }

void MAXAds::ShowRewardedAd() { rewarded->Show(); }

void MAXAds::ToggleBannerVisibility() {
    bannerShown = !bannerShown;
    Sdk().SetStripVisible(Strip::Banner, bannerShown);
    bannerButtonText->text = bannerShown ? "Hide Banner" : "Show Banner";
}

void MAXAds::ToggleMRecVisibility() {
    mrecShown = !mrecShown;
    Sdk().SetStripVisible(Strip::Rectangle, mrecShown);
    mrecButtonText->text = mrecShown ? "Hide MREC" : "Show MREC";
}
