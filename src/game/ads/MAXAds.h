#pragma once

#include <string>

#include "engine/core/ProcessWide.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

class AdLoader;

/// The mediation SDK's test screen, and the home of its settings.
class MAXAds : public Component {
public:
    static inline ProcessWide<std::string> MaxSdkKey;
    static inline ProcessWide<std::string> InterstitialAdUnitId;  ///< The only unit that the game itself uses.
    static inline ProcessWide<std::string> RewardedAdUnitId;
    static inline ProcessWide<std::string> BannerAdUnitId;
    static inline ProcessWide<std::string> MRecAdUnitId;

    Ref<Button> showInterstitialButton, showRewardedButton, showRewardedInterstitialButton;
    Ref<Button> showBannerButton, showMRecButton, mediationDebuggerButton;
    Ref<Text> interstitialStatusText, rewardedStatusText, bannerButtonText, mrecButtonText;

    void Start() override;

private:
    void OnSdkInitialized();
    void InitAds();
    AdLoader& AddLoader(AdMediation::Format format, const std::string& unitId, Ref<Text> status);

    void ShowInterstitial();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd() {}  ///< No unit of that format is set up.
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();

    void OnRewardedDisplayed() { Log::Info("Rewarded ad displayed"); }
    void OnRewardedClicked() { Log::Info("Rewarded ad clicked"); }
    void OnRewardReceived() { Log::Info("Rewarded ad received reward"); }

    Ref<AdLoader> interstitial, rewarded;
    bool bannerShown = false, mrecShown = false;
};
