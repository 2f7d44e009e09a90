/*
 * Finishes the first map of a season and goes on to the second, by key or by button, with the
 * service healthy, failing or holding a map that can't be played. EnterTheFirstMap and Finish
 * bring a test to the end of the run, and ExpectToBeOn then tells whether the player has moved on
 * or stayed.
 */
#include "MenuTest.h"
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/LoadingCanvas.h"
#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/player/GameButonManager.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"

class NextLevel : public MenuTest {
protected:
    /// Of a season "S1" that goes on with `second`.
    void EnterTheFirstMap(Services::NewMap second = {.name = "Second"}) {
        Publish({.name = "First", .season = "S1"});
        // Overrides the caller's season. The order of publishing gives the index: First is 0,
        // Second is 1.
        second.season = "S1";
        next = Publish(second);
        Publish({.name = "Third", .season = "S1"});
        EnterMenu();
        OpenList("btnMenuPlay");
        Click(Card("First"));
        AwaitScene("GameScene");
    }

    void Finish() {
        Settle();
        HoldUntil(Key::W, [&] { return Visible("txtKingTitle"); });
    }

    // The season's index, the last map and the rooms of game and chat must change together; a
    // failed launch may move none of them.
    void ExpectToBeOn(const std::string& map, int index) {
        EXPECT_EQ(GameStateSO::i->SeasonMapIdx, index);
        EXPECT_EQ(LastMapSO::i->LastMapName, map);
        EXPECT_EQ(LastMapSO::i->LastMapSeasonMapIdx, std::to_string(index));
        EXPECT_EQ(Kestro::SO::GameNetworkSO::i->serverRoom, map);
        EXPECT_THAT(Kestro::SO::ChatServerSO::i->serverRoom, testing::EndsWith("-" + map));
    }

    void AwaitTheNextMap() {
        AdvanceUntil([&] { return !Visible("EndOfRun"); });
        Settle();
    }

    Services::StoredMap next;
};

TEST_F(NextLevel, TwoQuickPressesAdvanceTheSeasonOnce) {
    EnterTheFirstMap();
    Finish();
    EXPECT_TRUE(Visible("btnTryTwo") && !Visible("btnTryAgain"));
    Screenshot("next-level");

    // The key and the button's handler both ask for the next level, yet one match request may
    // result.
    Press(Key::N);
    The<GameButonManager>().NextLevelButton();
    AwaitTheNextMap();

    ExpectToBeOn("Second", 1);
    EXPECT_EQ(Asked("/match/Second").size(), 1u);
}

TEST_F(NextLevel, AFailureOnTheWayLeavesThePlayerInHisRoomFreeToTryAgain) {
    for (const char* error : {"500", "/files/"}) AllowError(error);
    EnterTheFirstMap();
    Finish();
    // Ends where it began, at the end of First's run, so the failures can follow one another
    // without a new run.
    const auto expectRefusal = [&](const std::string& reason) {
        Tap(Key::N);
        AwaitShown(reason);
        Tap(Key::Enter);
        ExpectToBeOn("First", 0);
    };

    services.Fail("/match");
    expectRefusal("txtLaunchNoServer");
    services.Restore("/match");

    const std::string file = "/files/" + next.id + ".json";
    services.Fail(file);
    expectRefusal("txtLaunchNoDownload");
    // Cut off in the middle, so the download succeeds and the parsing fails.
    services.Answer(file, "{ half a ma");
    expectRefusal("txtLaunchDamaged");
    services.Restore(file);

    Click("btnNextLevel");
    AwaitTheNextMap();
    ExpectToBeOn("Second", 1);
}

TEST_F(NextLevel, AMapOfANewerFormatIsRefusedBeforeAnyRequest) {
    EnterTheFirstMap({.name = "Second", .version = "1.6.0"});
    Finish();
    Tap(Key::N);

    EXPECT_TRUE(Visible("txtLaunchTooNew"));
    EXPECT_THAT(Asked("/match/Second"), IsEmpty());
    ExpectToBeOn("First", 0);
}

TEST_F(NextLevel, AnInactiveMapIsOfferedToAdministratorsOnly) {
    EnterTheFirstMap();
    services.Answer("/maps/season", R"({"data": [{"name": "Second", "seasonidx": 1, "seasonactive": false}]})");
    for (const bool admin : {false, true}) {
        // Set before the scene is opened anew, so the whole run takes place in that mode.
        AdminSO::i->isAdminMode = admin;
        Open("GameScene");
        Finish();
        EXPECT_EQ(Visible("btnNextLevel"), admin);
    }
}
