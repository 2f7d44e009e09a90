/*
 * Plays a published map from the menu to its finish, checks which statistics the local services
 * received, and opens the game scene again to see the retry counted.
 */
#include <set>

#include "catalogue/MenuTest.h"

using PlaySession = MenuTest;

TEST_F(PlaySession, ReportsItsStartItsMapAndItsScore) {
    Publish({.name = "One", .file = Course().Floor(10).Finish().Text(), .season = "S1"});
    EnterMenu();
    OpenList("btnMenuPlay");
    Click(Card("One"));
    AwaitScene("GameScene");
    AdvanceUntil([&] { return Logged("MapPlaying OK") && Logged("MapEnter OK"); });
    Advance(1s);
    EXPECT_THAT(TextOf("Fps"), testing::MatchesRegex("(58|60|62) FPS"));
    HoldUntil(Key::W, [&] { return Visible("txtKingTitle"); });
    Tap(Key::R);
    AdvanceUntil([&] { return Logged("NewScore sent") && Logged("RoutineInfo sent") && Http::Idle(); });

    // The multiset sorts the names and keeps repeats, so the order of arrival does not matter,
    // while both SeasonMapUnlock entries have to be there.
    std::multiset<std::string> names;
    for (const Services::Form& form : services.Statistics()) names.insert(form["STATNAME"]);
    EXPECT_THAT(names, ElementsAre("AuthInfo", "GameStarted", "MapEnter", "MapPlaying", "NewScore", "RoutineInfo",
                                   "SeasonMapUnlock", "SeasonMapUnlock"));
    EXPECT_THAT(services.Statistics("MapEnter").at(0)["map_roomid"], testing::MatchesRegex("One-[0-9]+"));

    Open("GameScene");
    // The second MapEnter belongs to the reopened scene, so back() must hold its count.
    AdvanceUntil([&] { return services.Statistics("MapEnter").size() == 2; });
    EXPECT_EQ(services.Statistics("MapEnter").back()["button_tryagain_total"], "1");
}
