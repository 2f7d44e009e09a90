/*
 * Follows catalogue maps from a click on their card, through the match request and the file
 * download, into the game scene. The tests read the outcome from shared state objects, such as the
 * game mode, the last map and the room, and from the requests that the local services recorded.
 * The failure tests break one step at a time and expect a reason on the menu, which has to stay
 * usable.
 */
#include "MenuTest.h"
#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"

using MapLaunch = MenuTest;

TEST_F(MapLaunch, ASeasonIsPlayedToItsEndAndThenStandsInTheRecentMaps) {
    for (const char* name : {"First", "Second", "Third"}) Publish({.name = name, .season = "S1"});
    EnterMenu();
    OpenList("btnMenuPlay");
    EXPECT_THAT(Cards(), ElementsAre("First", "Second", "Third"));
    Click(Card("First"));
    AwaitScene("GameScene");

    for (const std::string name : {"First", "Second", "Third"}) {
        // GameScene is awaited once, before the loop. From then on, the last map's name and the
        // lifted cover tell that the next map is ready.
        AdvanceUntil([&] { return LastMapSO::i->LastMapName == name && !Visible("LoadingCover"); });
        Settle();
        HoldUntil(Key::W, [&] { return Visible("txtKingTitle"); });
        // Third ends the season, so it offers no next map and is left with M instead of N.
        ASSERT_EQ(Visible("btnNextLevel"), name != "Third");
        Tap(name == "Third" ? Key::M : Key::N);
    }
    AwaitScene("MenuScene");

    OpenList("btnTabRecent");
    // A season played through leaves one entry, its last map, and not three.
    EXPECT_THAT(Cards(), ElementsAre("Third"));
}

TEST_F(MapLaunch, TheListThatAMapIsOpenedFromDecidesTheMode) {
    Publish({.name = "Warm up", .season = "S1"});
    const auto tower = Publish({.name = "Tall/Tower", .nick = "Ann", .featured = 3, .season = "S1"});
    EnterMenu();
    OpenList("btnTabFeaturedSeason");
    Click(Card(tower.name));
    AwaitScene("GameScene");

    EXPECT_EQ(GameStateSO::i->GameMode, GameMode::Season);
    EXPECT_EQ(GameStateSO::i->SeasonName, "S1");
    // The index counts from 0: Warm up is 0 and the tower is 1.
    EXPECT_EQ(GameStateSO::i->SeasonMapIdx, 1);
    EXPECT_EQ(LastMapSO::i->LastMapId, tower.id);
    EXPECT_EQ(LastMapSO::i->LastMapNick, "Ann");
    EXPECT_EQ(LastMapSO::i->LastMapFeatured, "3");
    EXPECT_EQ(Kestro::SO::GameNetworkSO::i->serverIpport, services.RoomAddress());
    EXPECT_EQ(Kestro::SO::GameNetworkSO::i->serverRoom, tower.name);
    EXPECT_EQ(Kestro::SO::ChatServerSO::i->serverIpport, services.ChatAddress());

    Open("MenuScene");
    Settle();
    Click(Card(tower.name));  // On the strip.
    AwaitScene("GameScene");

    // The same map, opened from the home strip, is played outside its season.
    EXPECT_EQ(GameStateSO::i->GameMode, GameMode::Normal);
    EXPECT_EQ(Files::Read(Data("userdata/recents.json")), R"({"list_recents":["Tall/Tower"]})");
    // Two launches, one download: the second uses the file that the first one fetched.
    EXPECT_EQ(Asked("/files/" + tower.id + ".json").size(), 1u);
}

TEST_F(MapLaunch, AMapOfANewerFormatIsRefusedBeforeAnyRequest) {
    AllowError("Invalid Version");
    // With the filter on, the newer map would not be listed, and there would be no card to click.
    services.Configure(R"({"mapversion_filter": false})");
    Publish({.name = "Future", .version = "1.6.0", .featured = 1});
    EnterMenu();
    Click(Card("Future"));

    EXPECT_EQ(TextOf("txtVersionError"),
              "Invalid Version (Your Version: 1.5.0 - Map Version: 1.6.0) Please Update Stridefall.");
    Click("btnVersionUpdate");
    EXPECT_THAT(browser->opened, ElementsAre("market://details?id=com.stridefall.online"));
    // The notice has to close here, or the tab beneath it could not be clicked.
    Tap(Key::Escape);
    OpenList("btnTabNew");
    EXPECT_THAT(Asked("/match"), IsEmpty());
}

TEST_F(MapLaunch, AFailureAtAnyStepSaysWhyAndLeavesAMenuThatWorks) {
    for (const char* error : {"500", "JSON", "/files/"}) AllowError(error);
    const std::string file = "/files/" + Publish({.name = "Tower", .featured = 1}).id + ".json";
    EnterMenu();

    // A garbled match reply counts as no server, but a garbled file counts as damaged, because the
    // download itself succeeded.
    const struct {
        std::string path;
        bool garbled;
        const char* reason;
    } failures[]{{"/match", false, "txtLaunchNoServer"},
                 {"/match", true, "txtLaunchNoServer"},
                 {file, false, "txtLaunchNoDownload"},
                 {file, true, "txtLaunchDamaged"}};
    for (const auto& [path, garbled, reason] : failures) {
        garbled ? services.Answer(path, "<html>") : services.Fail(path);
        Click(Card("Tower"));
        AwaitShown(reason);
        EXPECT_FALSE(Visible("LoadingCover"));
        EXPECT_FALSE(Files::Exists(Data("userdata/recents.json")));
        Click("btnLaunchFailureOk");
        // Matching comes before the download, so it has to answer again before the file cases can
        // reach their own failure.
        services.Restore(path);
    }

    Click(Card("Tower"));
    AwaitScene("GameScene");
}

TEST_F(MapLaunch, AMapWhoseIdNamesNoFileSaysThatItCannotBeOpened) {
    AllowError("plain file name");  // Its picture, which the cache refuses as well.
    Publish({.name = "Tower", .featured = 1});
    // This reply replaces the published listing with an id that holds a slash and so cannot be a
    // plain file name. The launch is refused before any file is requested.
    services.Answer("/maps/featured",
                    R"({"data": [{"name": "Tower", "id": "a/b", "version": "1.5.0", "featured": 1}]})");
    EnterMenu();

    Click(Card("Tower"));
    AwaitShown("txtLaunchUnusable");
    EXPECT_FALSE(Visible("txtLaunchNoDownload"));
    EXPECT_THAT(Asked("/files/"), IsEmpty());
    Screenshot("launch-unusable");
}

TEST_F(MapLaunch, NothingCanBeClickedWhileAMapIsOnItsWay) {
    Publish({.name = "Tower", .featured = 1});
    // A stalled request gets no answer, which keeps the cover up while the clicks are tried. A
    // click on something covered throws.
    services.Stall("/match");
    EnterMenu();
    Click(Card("Tower"));

    EXPECT_EQ(TextOf("txtLoadingStep"), "Finding Best Server");
    EXPECT_ANY_THROW(Click(Card("Tower")));
    EXPECT_ANY_THROW(Click("btnHome"));
}
