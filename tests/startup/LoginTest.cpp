/*
 * Covers the two things the login scene settles before the menu: the configuration the service
 * sends, and the sign-in with the platform's store. The first group serves a document at /check,
 * applies it by hand and reads the values from the assets they end up in. The second group
 * launches as if installed from a store, with a scripted sign-in outcome, and watches whether the
 * menu or the login panel comes up. Its timeout travels to the game inside that same
 * configuration, so the sign-in tests depend on the configuration being applied first.
 */
#include "engine/core/SceneList.h"
#include "engine/platform/Application.h"
#include "game/ads/AdManagerSO.h"
#include "game/ads/SkipLevelAdsSO.h"
#include "game/ads/VoteSystemSO.h"
#include "game/ghosts/GhostRecorderSO.h"
#include "game/maps/MapLoadSaveSO.h"
#include "game/player/PlayerRanksSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/InternetCheckSO.h"
#include "game/startup/LoginScene.h"
#include "game/startup/Util.h"
#include "support/GameTest.h"

namespace {

class RemoteConfiguration : public GameTest {
protected:
    /// Applies it without going on to the menu, which would call the addresses in it.
    bool Apply(std::string document) {
        services.Answer("/check", std::move(document));
        Launch();
        std::optional<bool> applied;
        // The routine needs a component to run on, hence the host object. The optional tells "no
        // answer yet" from "answered false", and waiting for it keeps the captured local alive
        // until the callback has run.
        Object::Create("Host").Add<Component>().StartRoutine(
            Asset<LoginConfigSO>()->ApplyConfig([&](bool ok) { applied = ok; }));
        AdvanceUntil([&] { return applied.has_value(); });
        return *applied;
    }

    Asset<ApiConfigSO> api;
    Asset<SkipLevelAdsSO> skip;
    Asset<Kestro::SO::MapLoadSaveSO> builder;
};

TEST_F(RemoteConfiguration, AnEmptyDocumentAppliesItsOwnDefaultsAndKeepsTheAddresses) {
    // A null counts as a missing value, so the address for the seasons stays as shipped.
    ASSERT_TRUE(Apply(R"({"urlGetSeasons": null, "ads": null})"));

    const ApiConfigSO shipped;
    EXPECT_EQ(api->urlGetSeasons, shipped.urlGetSeasons);
    EXPECT_EQ(api->urlStatsApi, shipped.urlStatsApi);
    // The base address for maps is the exception: it no longer has its shipped value after a
    // document is applied.
    EXPECT_NE(api->urlMapsBase, shipped.urlMapsBase);
    // The asset ships with 3, as the test of unreadable replies shows, so 4 is the default that
    // belongs to the document.
    EXPECT_EQ(builder->chunkSize, 4);
    EXPECT_EQ(skip->skipLevelDeaths, 4);
    EXPECT_EQ(skip->skipLevelSeconds, 62);
    EXPECT_FALSE(Asset<InternetCheckSO>()->internet_check);
    EXPECT_TRUE(Asset<VoteSystemSO>()->showLimits.empty());
    EXPECT_EQ(Asset<GhostRecorderSO>()->ghostLimit, 49);
}

TEST_F(RemoteConfiguration, ValuesAreTruncatedAndSaturated) {
    // Whole-number settings drop the fraction, 59.9 becoming 59, and values out of range stop at
    // the limits of int, so 1e30 becomes INT_MAX. The multiplier for a win is a float and keeps
    // its 12.5.
    ASSERT_TRUE(Apply(R"({"xp_runtime": 4.9, "xp_win": 12.5, "waitfirst": 59.9, "wait": 1e30, "chunkSize": -1e30,
        "ghost_limit": 7, "ghosts": {"max_count": 3}, "skipLevelAdType": "rewardedinters",
        "stats_url": "http://s.example/", "urlOnlineCheck": "http://other.example/"})"));

    const Asset<Kestro::SO::PlayerRanksSO> ranks;
    EXPECT_EQ(ranks->runtimeExpMult, 4);
    EXPECT_EQ(ranks->winExpMult, 12.5f);
    EXPECT_EQ(Asset<AdManagerSO>()->sayac, 59);
    EXPECT_EQ(Asset<AdManagerSO>()->aralik, INT_MAX);
    EXPECT_EQ(builder->chunkSize, INT_MIN);
    EXPECT_EQ(Asset<GhostRecorderSO>()->ghostLimit, 7);
    EXPECT_EQ(Asset<GhostsSO>()->cfg.max_count, 3);
    EXPECT_EQ(skip->skipLevelAdType, SkipLeveAdType::RewardedInters);
    EXPECT_EQ(api->urlStatsApi, "http://s.example/");
    // The document cannot move this address, unlike the one for statistics above.
    EXPECT_EQ(api->urlOnlineCheck, services.Url() + "/check");
}

TEST_F(RemoteConfiguration, AnUnreadableReplyAppliesNothing) {
    AllowError("The configuration cannot be read");
    // The last reply is valid JSON with a good chunkSize, but an object where a number belongs.
    // The chunkSize must stay at 3 all the same: a document is applied as a whole or not at all.
    for (const char* reply :
         {"", "<html>Welcome to the hotel</html>", "null", "[]", R"({"chunkSize": 9, "wait": {}})"}) {
        EXPECT_FALSE(Apply(reply)) << reply;
        EXPECT_EQ(builder->chunkSize, 3) << reply;
    }
}

class SignIn : public GameTest {
protected:
    // Seconds. The game receives it as login_timeout, and the tests advance by it, so both sides
    // agree.
    static constexpr int timeout = 4;

    void StartFromStore(bool apple, const std::string& outcome, bool mandatory) {
        // Platform and installer have to be set before the launch. Without a store as the
        // installer no sign-in is attempted, as the side-loaded test shows.
        profile.facts.platform = apple ? "IPhonePlayer" : "Android";
        profile.facts.installerName = apple ? "Apple Store" : "com.android.vending";
        profile.signIn.outcome = outcome;
        services.Configure(fmt::format(R"({{"and_mandatory_login": {}, "login_timeout": {}}})", mandatory, timeout));
        Launch();
        // The panel appears only until the terms are accepted, and a test may come through here
        // several times.
        if (Visible("PrivacyPanel")) AcceptPrivacyTerms();
        AdvanceUntil([] { return *LoginScene::isConfigApplied; });
        Step();
    }

    /// The menu, or the text that the login panel shows.
    std::string Place() {
        if (SceneList::ActiveName() == "MenuScene") return "menu";
        for (const char* name : {"txtPlayMarket", "txtGameCenter", "txtSigningIn"})
            if (Visible(name)) return name;
        // Reached when neither the menu nor a login text is showing, so a failed comparison says
        // so plainly.
        return "nowhere";
    }

    Asset<AuthSO> auth;
    Asset<PrefsSO> prefs;
};

TEST_F(SignIn, EachOutcomeLeadsToTheMenuOrThePanel) {
    // The place is checked one second after the configuration is applied and again after the
    // timeout. An optional sign-in that fails goes to the menu at once on Android, while with Game
    // Center the panel stays until the timeout. Silence keeps the signing-in text up until then.
    // The platform stays "-" unless the sign-in succeeded.
    const struct {
        bool apple;
        const char* outcome;
        bool mandatory;
        const char *onAnswer, *onTimeout, *platform;
    } cases[]{
        {false, "success", false, "menu", "menu", "playgames-new"},
        {false, "success", true, "menu", "menu", "playgames-new"},
        {false, "failure", false, "menu", "menu", "-"},
        {false, "failure", true, "txtPlayMarket", "txtPlayMarket", "-"},
        {false, "silence", false, "txtSigningIn", "menu", "-"},
        {false, "silence", true, "txtSigningIn", "txtPlayMarket", "-"},
        {true, "success", true, "menu", "menu", "gamecenter"},
        {true, "failure", false, "txtGameCenter", "menu", "-"},
        {true, "failure", true, "txtGameCenter", "txtGameCenter", "-"},
        {true, "silence", false, "txtSigningIn", "menu", "-"},
        {true, "silence", true, "txtSigningIn", "txtGameCenter", "-"},
    };
    frameTime = 0.1;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("apple {}, {}, mandatory {}", each.apple, each.outcome, each.mandatory));
        StartFromStore(each.apple, each.outcome, each.mandatory);
        Advance(1s);
        EXPECT_EQ(Place(), each.onAnswer);
        // With the second already spent this makes five, which is past the timeout of four.
        Advance(Duration(timeout));
        EXPECT_EQ(Place(), each.onTimeout);
        EXPECT_EQ(auth->platform, each.platform);
        // The comparison works both ways: the Game Center document must be there after its sign-in
        // and must be absent in the other cases.
        EXPECT_EQ(auth->gameCenterAuthJs.starts_with(R"({"PublicKeyUrl":)"), auth->platform == "gamecenter");
    }
}

TEST_F(SignIn, ASideLoadedInstallIsNeverAsked) {
    services.Configure(R"({"and_mandatory_login": true})");
    BootToMenu();
    EXPECT_FALSE(Logged("TryLogin"));
    EXPECT_EQ(Util::DeviceID(), "");
}

TEST_F(SignIn, ThePanelRetriesOrQuitsAndALateSuccessStillCounts) {
    StartFromStore(false, "failure", true);
    Advance(1s);
    Click("btnLoginRetry");
    AdvanceUntil([&] { return Place() == "txtSigningIn"; });
    // Retrying fetches the configuration again instead of only repeating the sign-in.
    EXPECT_EQ(services.Requests("/check").size(), 2);
    Advance(1s);
    Click("btnLoginExit");
    EXPECT_TRUE(*Application::quitting);

    // The answer comes at five seconds and the timeout at four, so the panel is already up when
    // the success arrives and has to give way without a click.
    profile.signIn.delay = timeout + 1;
    StartFromStore(false, "success", true);
    AdvanceUntil([&] { return Place() == "txtPlayMarket"; });
    AwaitScene("MenuScene");
}

TEST_F(SignIn, OnlyTheFirstOneSetsTheNick) {
    profile.signIn.user = {"g-12345", "A name of twenty two c"};
    StartFromStore(false, "success", false);
    AwaitScene("MenuScene");
    // The name of 22 characters is cut to the first 15.
    EXPECT_EQ(prefs->ServerNick(), "A name of twent");
    EXPECT_EQ(Util::DeviceID(), "g-12345");

    // A nick the player chose must survive the next sign-in.
    prefs->SetServerNick("Mine");
    StartFromStore(false, "success", false);
    AwaitScene("MenuScene");
    EXPECT_EQ(prefs->ServerNick(), "Mine");
}

}  // namespace
