/*
 * Walks through the start of the game: the terms, the wait for the services, the log console, the
 * version line, and the way back to the menu when the network is lost. A test sets up the
 * services, the preferences or the profile first, then launches and advances the game's time until
 * something shows. Preferences outlast a launch within one test, which is how it can tell what
 * happens only once. The connection screens are also staged alone, so that their timing can be
 * measured without the rest of the boot.
 */
#include "engine/core/SceneList.h"
#include "engine/data/Preferences.h"
#include "game/startup/ConnectionCheck.h"
#include "game/startup/LogConsole.h"
#include "game/startup/PrefsSO.h"
#include "game/startup/SceneLoader.h"
#include "scenes/startup/ConnectionScreen.h"
#include "scenes/startup/Links.h"
#include "scenes/startup/SceneServices.h"
#include "support/GameTest.h"

using Boot = GameTest;
using testing::ElementsAre;

TEST_F(Boot, ANewPlayerAcceptsTheTermsOnce) {
    Launch();
    EXPECT_ANY_THROW(Click("btnOk"));
    // Two clicks leave the box unticked again, so Enter must not get past the panel either.
    Click("tglAccept");
    Click("tglAccept");
    Tap(Key::Enter);
    EXPECT_TRUE(Visible("PrivacyPanel"));

    Click("btnReadPrivacy");
    EXPECT_THAT(browser->opened, ElementsAre(Links::privacyPage));

    AcceptPrivacyTerms();
    AwaitScene("MenuScene");
    EXPECT_EQ(services.Requests("/check").front().target, "/check");

    Launch();
    EXPECT_FALSE(Visible("PrivacyPanel"));
    AwaitScene("MenuScene");
}

TEST_F(Boot, TheMenuKeepsTheArtItSharesWithTheBootScreenAndLetsTheRestGo) {
    Launch();
    Step();
    // The weak pointer does not keep the texture alive, so it expires once the game lets go. The
    // logo is held for real, so finding an equal pointer in the menu means it is the same texture
    // and not a reloaded one.
    const std::weak_ptr<Texture> islands = Shown("IslandsLeft").Require<Image>().sprite;
    const Sprite logo = Shown("Logo").Require<Image>().sprite;
    AcceptPrivacyTerms();
    AwaitScene("MenuScene");
    EXPECT_TRUE(islands.expired());
    EXPECT_EQ(Shown("Logo").Require<Image>().sprite, logo);
}

TEST_F(Boot, OnlyTheExactWordPassesTheGate) {
    for (const char* stored : {"true", "False"}) {
        Launch();
        Preferences::SetString("privacy2", stored);
        // The first launch makes the preferences available for writing, and this second one reads
        // them. Neither a lower-case "true" nor "False" counts as acceptance.
        Launch();
        EXPECT_TRUE(Visible("PrivacyPanel")) << stored;
    }
}

TEST_F(Boot, WaitsForTheServicesAndGoesOnByItself) {
    AllowError("");
    services.Stop();
    Launch();
    AcceptPrivacyTerms();
    AdvanceUntil([&] { return Visible("txtOfflineTitle"); });

    Click("btnOfflineDetails");
    EXPECT_FALSE(TextOf("txtConfigMessage").empty());
    Screenshot("connection");
    AdvanceUntil([&] { return Visible("InternetCheckAnim"); });
    EXPECT_TRUE(Visible("txtOfflineTitle")) << "It does not blink at a retry";
    Advance(5s);
    EXPECT_EQ(SceneList::ActiveName(), "LoginScene");

    // Nothing is clicked from here on: the retries alone have to notice that the services are
    // back.
    services.Start();
    AwaitScene("MenuScene");
}

TEST_F(Boot, ASceneThatIsNotInTheBuildChangesNothing) {
    AllowError("DemoHome");
    Launch();
    // The failed load is logged by name, and two frames later the scene that was open is still
    // showing its panel.
    SceneLoader::Load(SceneName::DemoHome);
    Step(2);
    EXPECT_TRUE(Logged("DemoHome"));
    EXPECT_TRUE(Visible("PrivacyPanel"));
}

TEST_F(Boot, TheConsoleShowsTheLogAndIsNeverThereTwice) {
    BootToMenu();
    EXPECT_FALSE(FindFirst<LogConsole>());

    Asset<PrefsSO>()->SetConsoleMode(true);
    BootToMenu();
    // Going through the first scene again in the same run is what could create a second console.
    Open("preinit");
    AwaitScene("MenuScene");
    ASSERT_EQ(FindAll<LogConsole>().size(), 1);

    for (int i = 0; i < 300; ++i) Log::Info("line {}.", i);
    // The tags must appear as typed, which shows that the console does not treat logged text as
    // markup.
    Log::Warning("<b>last</b>");
    Tap(Key::Home);
    Screenshot("console");
    EXPECT_TRUE(Sees("<b>last</b>"));
    EXPECT_FALSE(Sees("line 0."));
    Click("btnConsoleClear");
    EXPECT_FALSE(Sees("line 299."));
}

TEST_F(Boot, TheVersionLineShowsThePlatformsNumbers) {
    // The second value is a pattern for the bundle number: fixed at -4 on Linux, and a positive
    // number without leading zeros on the phones.
    const std::pair<const char*, const char*> cases[]{
        {"LinuxPlayer", "-4"}, {"Android", "[1-9][0-9]*"}, {"IPhonePlayer", "[1-9][0-9]*"}};
    for (const auto& [name, bundle] : cases) {
        profile.facts.platform = name;
        Launch();
        AdvanceUntil([&] { return Sees("Build"); });
        EXPECT_THAT(TextOf("txtVersion"), testing::MatchesRegex(fmt::format("Build: [1-9][0-9]*   Bundle: {}   v{}",
                                                                            bundle, profile.facts.appVersion)));
    }
}

TEST_F(Boot, TheConnectionScreenOpensForAFailureAtOnceAndForAWaitLater) {
    using enum ConnectionStatus;
    // Stages the check anew, reports one state for the servers step and lets 1.1 seconds pass, so
    // each case below starts from the same moment.
    const auto stage = [&](ConnectionStatus servers) {
        Stage(BuildConnectionCheck);
        ConnectionCheck::Report(ConnectionStep::Servers, servers, "It broke");
        Advance(1.1s);
    };
    BootToMenu();

    stage(Success);
    Advance(5s);
    EXPECT_FALSE(Visible("ConnectionScreen"));

    // A failure has opened the screen within those 1.1 seconds. The configuration step, for which
    // nothing was reported, reads OK.
    stage(Fail);
    EXPECT_EQ(TextOf("txtConfigMessage"), "OK");
    EXPECT_EQ(TextOf("txtServersMessage"), "It broke");
    Tap(Key::Escape);
    EXPECT_FALSE(Visible("ConnectionScreen"));

    // Waiting is given more patience: nothing shows after 1.1 seconds, but the screen is there by
    // 5.1.
    stage(Wait);
    EXPECT_FALSE(Visible("ConnectionScreen"));
    Advance(4s);
    EXPECT_EQ(TextOf("txtServersMessage"), "Waiting...");
    Click("btnConnectionRetry");
    EXPECT_EQ(SceneList::ActiveName(), "preinit");
}

TEST_F(Boot, TheMenuSaysWhenTheCatalogueDoesNotAnswer) {
    AllowError("500");
    services.Fail("/seasons");
    // The boot still reaches the menu without the catalogue, and the connection screen opens on
    // top of it.
    BootToMenu();
    AdvanceUntil([&] { return Visible("ConnectionScreen") && Sees("500"); });

    services.Restore("/seasons");
    Click("btnConnectionRetry");
    AwaitScene("MenuScene");
    AdvanceUntil([&] { return The<ConnectionCheck>().allOK; });
}

TEST_F(Boot, ALostNetworkLeadsBackToTheMenu) {
    services.Configure(R"({"internet_check_interval": 1})");
    BootToMenu();
    Stage(BuildInternetCheck);
    // Two requests prove that the check repeats, so the failure set below will be met by a later
    // one.
    AdvanceUntil([&] { return services.Requests("/check.json").size() >= 2; });
    EXPECT_FALSE(Visible("ConnectionLost"));

    services.Fail("/check.json");
    AdvanceUntil([&] { return Visible("ConnectionLost"); });
    Screenshot("connection-lost");
    // The notice stays for about three seconds: the staged scene is still active at 2.8 and the
    // menu has replaced it at 3.1.
    Advance(2.8s);
    EXPECT_EQ(SceneList::ActiveName(), "Staged");
    Advance(0.3s);
    EXPECT_EQ(SceneList::ActiveName(), "MenuScene");
}
