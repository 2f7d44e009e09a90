/*
 * Builds two screens for trying out ads: one shows the state of the providers and launches ads by
 * network, the other drives the mediation SDK through its component. Each builder creates the
 * component first, then fills a sheet with labels and buttons and stores them in the component's
 * fields. The two screens lead to each other, and the first also leads on to the login.
 */
#include "scenes/ads/AdTestScreens.h"

#include "game/ads/MAXAds.h"
#include "game/ads/MAXAdsHelper.h"
#include "game/ads/TestAdsScene.h"
#include "game/startup/SceneLoader.h"
#include "scenes/ads/Ads.h"
#include "scenes/theme/Builders.h"

// These screens are for the administrator, and stay in English.

namespace {

// Gives the card and not the canvas, so callers add their rows straight below the title.
Object& Sheet(const std::string& title) {
    Object& canvas = Canvas::Create("Canvas");
    canvas.Add<Modal>();
    Ui::Backdrop(canvas);
    Object& card = Ui::Card(canvas, "Sheet", 860);
    Ui::Label(card, "SheetTitle", title, Theme::title);
    return card;
}

// Makes an empty label for its component to fill in later. Its size does not follow its text: it
// has a fixed height of 52 and grows in width, so a long message wraps and does not push the rows
// below it.
Text& Status(Object& parent, std::string name) {
    TextStyle style = Theme::Tinted(Theme::body, Theme::muted);
    style.wrap = true;
    Text& status = Ui::Label(parent, std::move(name), "", style);
    status.Area().Fit(false, false).Sized(0, 52).Grow();
    return status;
}

// Puts a caption and a value side by side and gives back the value, the part that changes. With
// the name "AdmobId", the caption's object is "AdmobIdCaption" and the value's is "AdmobId".
Text& Fact(Object& row, const std::string& name, const std::string& caption) {
    Ui::Label(row, name + "Caption", caption, Theme::body);
    return Status(row, name);
}

}  // namespace

void BuildTestAdsScene() {
    // With null there is no "Ad choices" button, as this screen has no settings to put it in.
    BuildConsentDialog(nullptr);
    auto& test = Object::Create("TestAdsScene").Add<TestAdsScene>();
    Object& sheet = Sheet("Ads test");

    Object& ids = Ui::Row(sheet, "Ids");
    test.txtAdmobId = Fact(ids, "AdmobId", "AdMob:");
    test.txtSecondNetworkId = Fact(ids, "SecondNetworkId", "Second network:");
    Object& state = Ui::Row(sheet, "State");
    test.txtMaxProb = Status(state, "MaxProb");
    test.txtConsent = Status(state, "ConsentState");
    test.txtMaxInited = Status(state, "MaxInited");
    test.txtMaxInters = Status(state, "MaxInters");

    // No login has run before this screen, so nothing has started the providers. The reload refreshes the facts above.
    Ui::TextButton(
        sheet, "StartAds", "Start the ad providers",
        [host = Ref<Component>(test)] {
            MAXAdsHelper::StartAdsIfConsentAnswered();
            // The delay leaves some time between the start and the reload that shows its result.
            // The reload builds this whole screen anew, and the component with it.
            host->After(0.2, SceneLoader::LoadTestAdsScene);
        },
        Theme::good);

    Object& shows = Ui::Row(sheet, "Shows");
    // The four buttons differ only in the method they are bound to, each on the same component.
    Ui::TextButton(shows, "ShowMax", "MAX", Bind(test, &TestAdsScene::ShowMaxInters));
    Ui::TextButton(shows, "ShowAdmob", "AdMob", Bind(test, &TestAdsScene::ShowAdmob));
    Ui::TextButton(shows, "ShowSecond", "Second network", Bind(test, &TestAdsScene::ShowSecondNetwork));
    Ui::TextButton(shows, "ShowFacebook", "Facebook", Bind(test, &TestAdsScene::ShowFacebook));

    Object& more = Ui::Row(sheet, "More");
    Button& console =
        Ui::TextButton(more, "ConsoleMode", "Console mode", Bind(test, &TestAdsScene::On_ConsoleMode_Click));
    // The icon sits inside the button and is handed to the component, so that it can show whether
    // the mode is on.
    test.imgConsoleMode = Ui::Icon(console.Owner(), "circle", 22);
    Ui::TextButton(more, "SdkScreen", "SDK test screen", SceneLoader::LoadMaxSampleScene);
    Ui::Shortcut(Ui::PrimaryButton(sheet, "LeaveAdsTest", "Continue to the game",
                                   [] { SceneLoader::Load(SceneName::LoginScene); }),
                 Key::Enter);
}

// The buttons on this screen, apart from "Back", are made with an empty handler and stored in the
// MAXAds component. A new button therefore does nothing by what is written here alone.
void BuildMaxSampleScene() {
    auto& sdk = Object::Create("MAXAds").Add<MAXAds>();
    Object& sheet = Sheet("Mediation SDK test");

    Object& interstitial = Ui::Row(sheet, "Interstitial");
    sdk.showInterstitialButton = Ui::TextButton(interstitial, "ShowInterstitial", "Show Interstitial", {});
    sdk.interstitialStatusText = Status(interstitial, "InterstitialStatus");
    Object& rewarded = Ui::Row(sheet, "Rewarded");
    sdk.showRewardedButton = Ui::TextButton(rewarded, "ShowRewarded", "Show Rewarded", {});
    sdk.rewardedStatusText = Status(rewarded, "RewardedStatus");

    Object& strips = Ui::Row(sheet, "Strips");
    sdk.showBannerButton = Ui::TextButton(strips, "ToggleBanner", "Show Banner", {});
    // The caption is looked up by the name that the button was given one line above, so the two
    // names must change together. The component needs the text as well as the button, because it
    // is a toggle whose wording can change.
    sdk.bannerButtonText = strips.Child("ToggleBanner").Require<Text>();
    sdk.showMRecButton = Ui::TextButton(strips, "ToggleMRec", "Show MREC", {});
    sdk.mrecButtonText = strips.Child("ToggleMRec").Require<Text>();

    Object& more = Ui::Row(sheet, "More");
    sdk.showRewardedInterstitialButton =
        Ui::TextButton(more, "ShowRewardedInterstitial", "Rewarded interstitial (no unit)", {});
    // There is no ad unit for this kind of ad, as the caption says, so the button is shown but
    // cannot be pressed.
    sdk.showRewardedInterstitialButton->interactable = false;
    sdk.mediationDebuggerButton = Ui::TextButton(more, "MediationDebugger", "Mediation debugger", {});
    // Escape goes back to the first test screen, while Enter is what leaves that one for the
    // login.
    Ui::Shortcut(Ui::PrimaryButton(sheet, "LeaveSdkTest", "Back", SceneLoader::LoadTestAdsScene), Key::Escape);
}
