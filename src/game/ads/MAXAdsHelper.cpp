#include "game/ads/MAXAdsHelper.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdLoader.h"
#include "game/ads/MAXAds.h"

MAXAdsHelper& MAXAdsHelper::i() {
    if (!*_i) _i = Object::Create("MAXAdsHelper22").Add<MAXAdsHelper>();
    return **_i;
}

void MAXAdsHelper::StartAdsIfConsentAnswered() {
    if (!AdPackage::ConsentWasSet()) return;
    Platform::Get().adPackage->Initialize();
    i().InitConsent(AdPackage::GetConsent());
}

void MAXAdsHelper::OnCreate() {
    if (*_i && *_i != this) return Owner().Destroy();
    _i = this;
    Owner().KeepAcrossScenes();
    Platform::Get().adMediation->initialized.Add(*this, &MAXAdsHelper::OnSdkInitialized);
}

void MAXAdsHelper::InitConsent(Consent consent) {
    AdMediation& sdk = *Platform::Get().adMediation;
    if (sdk.IsInitialized()) return;
    Log::Info("Max InitConsent: {}", ConsentName(consent));
    sdk.SetSdkKey(MAXAds::MaxSdkKey);
    if (consent != Consent::Unset) sdk.SetHasUserConsent(consent == Consent::Accept);
    sdk.Initialize();
}

void MAXAdsHelper::OnSdkInitialized() {
    if (std::exchange(*sdkInited, true)) return;
    Log::Info("MAX SDK Initialized - MAXAdsHelper");
    Owner().Add<AdLoader>(AdMediation::Format::Interstitial, *MAXAds::InterstitialAdUnitId, " - MAXAdsHelper").Begin();
}
