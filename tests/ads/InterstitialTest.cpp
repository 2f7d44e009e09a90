#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "game/ads/AdManager.h"
#include "game/ads/MAXAdsHelper.h"
#include "game/startup/SceneLoader.h"
#include "support/RunTest.h"

namespace {

constexpr Asset<AdManagerSO> pacing;

class Interstitials : public GameTest {
protected:
    void Begin(AdStock stock, const std::string& configuration) {
        profile.ads = std::move(stock);
        services.Configure(configuration);
        BootToMenu();
        Stage([] { Object::Create("AdManager").Add<AdManager>(); });
        Step(3);
    }

    /// Asks for an ad, closes it, and gives what it said of itself; empty when none came.
    std::string Request() {
        The<AdManager>().ShowAd();
        Step(8);
        if (!Visible("TestAd")) return "";
        const std::string description = TextOf("TestAdDescription");
        Tap(Key::Escape);
        return description;
    }
};

}  // namespace

TEST_F(Interstitials, ArePacedByUnpausedPlayTime) {
    Begin({.interstitial = "ready"}, R"({"waitfirst": 5, "wait": 20})");
    EXPECT_EQ(Request(), "");
    Advance(5s);
    EXPECT_EQ(Request(), "Interstitial from AdMob");
    EXPECT_EQ(pacing->ads_shown, 1);

    pacing->paused = true;
    Advance(30s);
    pacing->paused = false;
    Advance(18s);
    EXPECT_EQ(Request(), "");
    Advance(2s);
    EXPECT_NE(Request(), "");
    EXPECT_EQ(Preferences::GetInt("AdsShownTotal"), 2);
}

TEST_F(Interstitials, ComeFromWhoeverHasOneAndOtherwiseByTheConfiguredChance) {
    const struct {
        AdStock stock;
        int chance;
        std::string shown;
    } cases[]{{{}, 0, ""},
              {{.interstitial = "ready"}, 100, "Interstitial from AdMob"},
              {{.mediation = "ready"}, 0, "Mediated interstitial"},
              {{.interstitial = "ready", .mediation = "ready"}, 0, "Interstitial from AdMob"},
              {{.interstitial = "ready", .mediation = "ready"}, 100, "Mediated interstitial"}};
    for (const auto& [stock, chance, shown] : cases) {
        Begin(stock, fmt::format(R"({{"waitfirst": 0, "wait": 0, "ads_max_prob": {}}})", chance));
        for (int again = 0; again < 2; ++again) EXPECT_EQ(Request(), shown);
        EXPECT_EQ(pacing->ads_notfound, shown.empty() ? 2 : 0);
    }
}

TEST_F(Interstitials, FailedLoadsAreRetriedEverMoreSlowly) {
    std::vector<double> failures;
    const auto listener = Log::Listen([&](const Log::Entry& entry) {
        if (entry.text.starts_with("Interstitial failed to load")) failures.push_back(Time::Now());
    });
    Begin({}, "{}");
    Object::Create("Second").Add<MAXAdsHelper>();
    AdvanceUntil([&] { return failures.size() == 8; }, 200s);

    std::vector<long> gaps;
    for (std::size_t i = 1; i < failures.size(); ++i) gaps.push_back(std::lround(failures[i] - failures[i - 1]));
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_EQ(FindAll<MAXAdsHelper>().size(), 1u);
}

TEST_F(Interstitials, TheSdkLoadsItsNextAdAtOnceAfterEachShowAndEachFailedShow) {
    const std::pair<std::string, std::string> cases[]{
        {"ready", "Interstitial dismissed"},
        {"failing", "Interstitial failed to display with error code: -?[0-9]+ - MAXAdsHelper"}};
    for (const auto& [stock, afterShow] : cases) {
        Begin({.mediation = stock}, R"({"waitfirst": 0, "wait": 0})");
        std::vector<std::string> lines;
        const auto listener = Log::Listen([&](const Log::Entry& entry) {
            if (entry.text.starts_with("Interstitial")) lines.push_back(entry.text);
        });
        Request();
        Step(3);
        EXPECT_THAT(lines,
                    testing::ElementsAre(testing::MatchesRegex(afterShow), "Interstitial loaded - MAXAdsHelper"));
        EXPECT_EQ(pacing->ads_shown, 1) << stock;
    }
}

class AdsInARun : public RunTest {
    void SetUp() override {
        profile.ads.interstitial = "ready";
        services.Configure(R"({"waitfirst": 0, "wait": 60})");
        RunTest::SetUp();
    }
};

TEST_F(AdsInARun, OneComesWhenAnAttemptHasEndedAndNotAgainAtTheNext) {
    Play(Course().Floor(2).Lava(3));
    WalkToTheEnd();
    AdvanceUntil([&] { return Visible("TestAd"); }, 1s);
    Tap(Key::Escape);
    EXPECT_TRUE(Died());

    Tap(Key::R);
    WalkToTheEnd();
    Advance(1s);
    EXPECT_FALSE(Visible("TestAd"));
}

using AdConsent = GameTest;

TEST_F(AdConsent, IsAskedOnceInsideTheRegionAndTakenAsGivenOutside) {
    profile.facts.region = "DE";
    BootToMenu();
    EXPECT_FALSE(platform.adPackage->IsInitialized());
    Screenshot("consent");
    Click("btnConsentNo");
    EXPECT_TRUE(Logged("Max InitConsent: Deny"));

    BootToMenu();
    EXPECT_FALSE(Visible("Consent"));
    EXPECT_TRUE(platform.adPackage->IsInitialized());
    Click("btnMenuSettings");
    Click("btnAdChoices");
    EXPECT_TRUE(Visible("Consent"));

    for (const char* region : {"US", "de"}) {
        Preferences::Delete("UserConsent");
        Preferences::Save();
        profile.facts.region = region;
        BootToMenu();
        EXPECT_FALSE(Visible("Consent")) << region;
        EXPECT_EQ(AdPackage::GetConsent(), Consent::Accept) << region;
        Click("btnMenuSettings");
        EXPECT_FALSE(Visible("btnAdChoices")) << region;
    }
}

using AdTestScreens = GameTest;

TEST_F(AdTestScreens, ShowEachKindOfAdAndLeadBackToTheGame) {
    profile.ads = {"ready", "ready", "ready"};
    Launch();
    Preferences::SetBool("isTestSceneMode", true);
    Preferences::Save();
    Launch();  // Which is when it is read.
    AcceptPrivacyTerms();
    AwaitScene("TestAdsScene");
    EXPECT_TRUE(platform.adPackage->settings.debug);
    Click("btnStartAds");
    AdvanceUntil([&] { return Sees("max inters: True"); });
    Screenshot("ads-test");
    Click("btnShowFacebook");
    EXPECT_TRUE(Sees("Interstitial from Facebook"));
    Click("btnCloseTestAd");

    Click("btnSdkScreen");
    AdvanceUntil([&] { return Logged("Rewarded ad loaded"); });
    Click("btnToggleBanner");
    EXPECT_TRUE(Sees("Hide Banner") && Visible("TestStrip"));
    Screenshot("sdk-test");
    Click("btnShowRewarded");
    Screenshot("test-ad");
    Advance(5s);
    Click("btnCloseTestAd");
    EXPECT_TRUE(Logged("Rewarded ad received reward"));

    Tap(Key::Escape);
    Tap(Key::Enter);
    AwaitScene("MenuScene");
    EXPECT_FALSE(platform.adPackage->settings.debug);
}
