#include "game/ads/TestAdsScene.h"

#include "engine/data/Strings.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdManager.h"
#include "game/ads/MAXAds.h"
#include "game/startup/PrefsSO.h"

namespace {

constexpr auto interstitial = AdMediation::Format::Interstitial;

AdPackage& Package() { return *Platform::Get().adPackage; }
AdMediation& Sdk() { return *Platform::Get().adMediation; }

}  // namespace

void TestAdsScene::Start() {
    After(2, &TestAdsScene::ShowIds);
    ShowConsoleMode();
    txtMaxProb->text = fmt::format("ads_max_prob: {}", *AdManager::ads_max_prob);
    txtConsent->text = fmt::format("consent: {}", ConsentName(AdPackage::GetConsent()));
    txtMaxInited->text = "max inited: " + Strings::FromBool(Sdk().IsInitialized());
    txtMaxInters->text = "max inters: " + Strings::FromBool(Sdk().IsReady(interstitial, MAXAds::InterstitialAdUnitId));
}

void TestAdsScene::ShowIds() {
    txtAdmobId->text = Package().settings.adMob.interstitialId;
    txtSecondNetworkId->text = Package().settings.secondNetwork.gameId;
}

void TestAdsScene::ShowConsoleMode() { imgConsoleMode->color = Prefs->ConsoleMode() ? Color{0, 1, 0} : Color{1, 0, 0}; }

void TestAdsScene::ShowMaxInters() { Sdk().Show(interstitial, MAXAds::InterstitialAdUnitId); }
void TestAdsScene::ShowAdmob() { Package().ShowInterstitial({}, AdPackage::Network::AdMob); }
void TestAdsScene::ShowSecondNetwork() { Package().ShowInterstitial({}, AdPackage::Network::Second); }
void TestAdsScene::ShowFacebook() { Package().ShowInterstitial({}, AdPackage::Network::Facebook); }

void TestAdsScene::On_ConsoleMode_Click() {
    Prefs->SetConsoleMode(!Prefs->ConsoleMode());
    ShowConsoleMode();
}
