/*
 * Checks how points turn into a level, a badge and a skin, how they are earned and capped, and
 * when a new level is shown. Some tests set the points directly and recompute, while the others go
 * through saved preferences and a played course, then read the shared `ranks` asset and the texts
 * on screen.
 */
#include "engine/ui/Canvas.h"
#include "game/player/PlayerRanksSO.h"
#include "game/player/Skins.h"
#include "scenes/player/RankDisplay.h"
#include "support/RunTest.h"

using Kestro::SO::PlayerRanksSO;

class Ranks : public RunTest {
protected:
    // The points must be saved before the boot, which takes them up.
    void RestartWith(int points) {
        Preferences::SetInt("PlayerExp", points);
        BootToMenu();
    }

    Asset<PlayerRanksSO> ranks;
};

TEST_F(Ranks, PointsGiveALevelAndItsBar) {
    struct Case {
        int points, level, barFrom, barTo;
    };
    // A bar's upper end still belongs to its level: 755 is level 1, while 756 is level 2 on a bar
    // from 755.
    for (const Case& each :
         {Case{300, 1, 300, 755}, Case{755, 1, 300, 755}, Case{756, 2, 755, 1298}, Case{1298, 2, 755, 1298},
          Case{1299, 3, 1298, 1904}, Case{2997000, 999, 2996001, 3000000}}) {
        SCOPED_TRACE(each.points);
        ranks->PlayerExp = each.points;
        ranks->LevelUpdate(0);
        EXPECT_EQ(ranks->currentLevel, each.level);
        EXPECT_EQ(ranks->minLevelExp, each.barFrom);
        EXPECT_EQ(ranks->nextLevelExp, each.barTo);
    }
}

TEST_F(Ranks, BadgesComeInBandsAndSkinsByTheBytesOfTheNick) {
    // From level 5 the badges 1 to 8 repeat in bands of five until 499: 498 % 40 = 18 and 18 / 5 =
    // 3, so badge 4.
    const std::pair<int, int> badges[]{{1, 0},  {4, 0},   {5, 1},   {6, 2},   {10, 2},   {36, 8},   {40, 8},
                                       {41, 1}, {499, 4}, {500, 9}, {749, 9}, {750, 10}, {900, 11}, {999, 11}};
    for (const auto& [level, badge] : badges) EXPECT_EQ(PlayerRanksSO::calcLevelColor(level), badge) << level;

    // The bytes count as unsigned: 97 + 195 + 167 = 459, which is 0 modulo 9.
    EXPECT_EQ(SkinIndex("aç", 9), (97 + 0xC3 + 0xA7) % 9);
}

TEST_F(Ranks, PointsStayInRangeAndTheTopLevelHasNoBar) {
    RestartWith(299);
    EXPECT_EQ(ranks->PlayerExp, 300);
    ranks->WinExp(65);
    EXPECT_EQ(ranks->PlayerExp, 300 + 780);

    RestartWith(INT_MAX - 1);
    Play(Course().Floor(3));
    EXPECT_EQ(ranks->PlayerExp, INT_MAX);
    EXPECT_EQ(TextOf("LevelNumber"), "999");
    EXPECT_FALSE(Visible("ExpBar"));
}

TEST_F(Ranks, TheDisplayIsFilledOutsideTheGameAndEarnsNothingThere) {
    RestartWith(1000);
    Stage([] { BuildRankDisplay(Canvas::Create("Canvas")); });

    EXPECT_EQ(TextOf("RankNick"), "Tester");
    EXPECT_EQ(TextOf("LevelNumber"), "2");
    EXPECT_EQ(TextOf("NextLevelNumber"), "3");
    EXPECT_EQ(Shown("ExpBar").Require<Slider>().Value(), 1000);
}

TEST_F(Ranks, MovingEarnsUpToALimitThatADeathLifts) {
    // The two blocks form a wall, so the long walk below earns without leaving the floor.
    Play(Course().Floor(2).Block({0, 1, 1}).Block({0, 2, 1}));
    EXPECT_EQ(ranks->PlayerExp, 304);

    frameTime = 0.125;
    Press(Key::W);
    Advance(40s);
    Release(Key::W);
    EXPECT_EQ(ranks->PlayerExp, 304 + 236);

    HoldUntil(Key::S, [&] { return Died(); });
    EXPECT_EQ(Preferences::GetInt("PlayerExp"), 540);
    Tap(Key::R);
    HoldUntil(
        Key::W, [&] { return ranks->PlayerExp > 540; }, 1s);
}

TEST_F(Ranks, ALevelIsCelebratedAtOnceInARunAndOtherwiseAtTheNextAttempt) {
    RestartWith(2560);
    Play(Course().Floor(6).Lava(3));
    HoldUntil(
        Key::W, [&] { return Visible("LevelUp"); }, 1s);
    EXPECT_EQ(TextOf("OldLevelNumber"), "4");
    EXPECT_EQ(TextOf("NewLevelNumber"), "5");
    Advance(0.8s);
    Screenshot("level-up");

    WalkToTheEnd();
    Advance(10s);
    // These points arrive after the run has ended, so their level waits for the restart.
    ranks->LevelUpdate(800);
    EXPECT_FALSE(Visible("LevelUp"));
    Tap(Key::R);
    EXPECT_EQ(TextOf("NewLevelNumber"), "6");

    WalkToTheEnd();
    ranks->LevelUpdate(800);
    // A waiting level also survives the change to another map.
    Play(Course().Floor(2));
    EXPECT_EQ(TextOf("NewLevelNumber"), "7");
}
