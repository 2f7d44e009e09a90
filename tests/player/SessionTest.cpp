/*
 * Plays whole attempts on small courses and checks what starting, finishing, dying, checkpoints
 * and restarting do to the clock, rewards, cursor, ads and result window. Tests drive the game
 * with keys and simulated time, then read the screen, the scene's objects and the shared assets.
 * Many end in ExpectInControl, which proves by walking that the player really has the game back.
 */
#include "engine/input/Input.h"
#include "game/ads/AdManagerSO.h"
#include "game/analytics/AnalyticsSO.h"
#include "game/player/GameScene.h"
#include "game/player/InputManager.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/startup/GameStateSO.h"
#include "support/RunTest.h"

class Session : public RunTest {
protected:
    static int GamesWon() { return Asset<AnalyticsSO>()->GamesWon.Get(); }

    // Needs a player who faces +z with free ground ahead, and leaves them at least half a unit
    // further on. The flags alone would not show that input reaches the player, hence the walk.
    void ExpectInControl() {
        EXPECT_FALSE(RunEnded());
        EXPECT_TRUE(Cursor::IsCaptured());
        EXPECT_TRUE(GameStateSO::i->gameActive);
        EXPECT_FALSE(Asset<AdManagerSO>()->paused);
        const Vec3 before = PlayerPosition();
        HoldUntil(
            Key::W, [&] { return PlayerPosition().z > before.z + 0.5f; }, 1s);
    }

    std::vector<std::string> TextsNamed(const std::string& name) {
        std::vector<std::string> texts;
        for (const Object* each : FindAllNamed(name)) texts.push_back(each->Require<Text>().Shown());
        return texts;
    }
};

TEST_F(Session, BeginsOnTheMapsStartBoxFacingItsWay) {
    // The start box lies one above its block, and a turn of 90 degrees makes the player face +x
    // instead of the usual +z.
    Play(Course().Block({40, 7, -30}).Start({40, 8, -30}, 90));

    EXPECT_LT(glm::distance(PlayerPosition(), Vec3(40, 8, -30)), 0.1f);
    EXPECT_NEAR(Player().Forward().x, 1, 0.01f);
    EXPECT_TRUE(Cursor::IsCaptured());
}

TEST_F(Session, AFinishIsRewardedOnceAndOnePressStartsAgain) {
    Play(Course().Width(3).Floor(12, Blocks::Grass).Finish());
    Screenshot("hud");
    WalkToTheEnd();
    Advance(0.5s);
    Screenshot("finish");

    EXPECT_TRUE(Won());
    EXPECT_THAT(TextOf("ResultTime"), testing::StartsWith("00:02."));
    EXPECT_EQ(TextOf("ResultMap"), "COURSE");
    EXPECT_EQ(TextOf("ResultNick"), "Tester");
    EXPECT_FALSE(Visible("Scores") || Visible("btnNextLevel") || Visible("btnFromCheckpoint"));
    EXPECT_EQ(GamesWon(), 1);
    EXPECT_EQ(speaker->TimesPlayed("win"), 1);
    // The finish pays 12 points for each whole second of the run, here 2 * 12, on top of the 4 for
    // starting and 4 * 4 earned on the way: 344 in all.
    EXPECT_EQ(Preferences::GetInt("PlayerExp"), 300 + 4 + 4 * 4 + 2 * 12);
    // The finish has already put the player back at the start, before any key is pressed.
    EXPECT_NEAR(PlayerPosition().z, 0, 0.01f);
    EXPECT_TRUE(Asset<AdManagerSO>()->paused);
    EXPECT_FALSE(Cursor::IsCaptured());

    Tap(Key::R);
    EXPECT_LT(ClockTime(), 0.05);
    EXPECT_EQ(Asset<AnalyticsSO>()->button_try_again_session, 1);
    ExpectInControl();
}

TEST_F(Session, ADeathCountsOnceAndRestartsTheClock) {
    Play(Course().Floor(6).Lava(3));
    WalkToTheEnd();
    EXPECT_LT(ClockTime(), 0.05);
    // Time passes behind the result window so that a death counted again in a later frame would
    // show in the sound count.
    Advance(2s);

    EXPECT_TRUE(Died());
    EXPECT_EQ(speaker->TimesPlayed("death"), 1);
    Click("btnTryAgain");
    ExpectInControl();
}

TEST_F(Session, ADeathAfterCheckpointsGoesOnFromTheLastOnTheSameClock) {
    Play(Course().Floor(3).Checkpoint().Floor(2).Checkpoint().Floor(3).Lava(3));
    // The checkpoints lie at z = 3 and z = 6, so here just the first has been passed.
    HoldUntil(Key::W, [&] { return PlayerPosition().z > 4; });
    EXPECT_TRUE(Visible("CheckpointBanner"));
    Screenshot("checkpoint");
    WalkToTheEnd();
    const double atDeath = ClockTime();
    Advance(2.5s);
    Screenshot("death");
    EXPECT_FALSE(Visible("CheckpointBanner") || Visible("btnTryAgain"));
    // The player waits at the second checkpoint before choosing to go on.
    EXPECT_EQ(PlayerPosition(), Vec3(0, 2, 6));

    Tap(Key::C);
    // The clock also counts the 2.5 seconds spent in the death window.
    EXPECT_GT(ClockTime(), atDeath + 2.5);
    ExpectInControl();

    WalkToTheEnd();
    Click("btnTryTwo");
    EXPECT_LT(ClockTime(), 0.05);
    // Falling off behind the start shows that the full restart forgot the checkpoints: the button
    // to go on from one is no longer offered.
    HoldUntil(Key::S, [&] { return RunEnded(); });
    EXPECT_FALSE(Visible("btnFromCheckpoint"));
}

TEST_F(Session, AFinishInTheFirstSecondEarnsNothingButShowsTheWindow) {
    Play(Course().Floor(2).Finish());
    WalkToTheEnd();
    EXPECT_TRUE(Won());
    EXPECT_EQ(GamesWon(), 0);

    // Pressed without a pause, so that the restart comes before the delayed switch-off, which must
    // not hit the new attempt.
    Tap(Key::R);
    Advance(0.5s);  // The input was due to be switched off a moment after the finish.
    ExpectInControl();
}

TEST_F(Session, AFinishInTheStepOfADeathIsNoRecord) {
    Play(Course().Floor(3));
    // Gets the run past its first second, in which a finish would not count anyway and the last
    // check would prove nothing.
    Advance(2s);
    The<Kestro::GameScene>().Olay_OyuncuDustu();
    The<Kestro::GameScene>().Olay_LevelTamamlandi();

    EXPECT_TRUE(Died());
    EXPECT_EQ(GamesWon(), 0);
}

TEST_F(Session, RestartingInMidRunBeginsAFreshAttemptWithTheKeysStillHeld) {
    Play(Course().Floor(30));
    int firstSteps = 0;
    The<Kestro::Common::InputSystem::InputManager>().OnFirstInput.Add([&] { ++firstSteps; });
    Press(Key::W);
    Advance(2s);

    Tap(Key::R);
    EXPECT_LT(PlayerPosition().z, 0.5f);
    Advance(0.5s);
    EXPECT_GT(PlayerPosition().z, 1.5f);
    // One for each attempt: the key held through the restart counts as the first input of the
    // second.
    EXPECT_EQ(firstSteps, 2);
}

TEST_F(Session, ATitleStaysForTwoSeconds) {
    // Lava right behind the start allows a death within moments of the finish, while the winner's
    // title is still up.
    Play(Course().Block({0, 0, -1}, Blocks::Lava).Block({0, 0, -2}, Blocks::Lava).Floor(6).Finish());
    WalkToTheEnd();
    const auto dieAgain = [&] {
        Tap(Key::R);
        HoldUntil(Key::S, [&] { return RunEnded(); });
    };
    dieAgain();
    EXPECT_TRUE(Won());
    Advance(2s);
    dieAgain();
    EXPECT_TRUE(Died() && !Won());
}

TEST_F(Session, TheClockCountsStallsAndShowsHoursOnlyWhenItHasThem) {
    Play(Course().Floor(3));
    for (const auto& [seconds, text] : {std::pair(62.5, "01:02.500"), {65.9, "01:05.900"}, {3723.4, "01:02:03.400"}}) {
        // One single frame brings the clock exactly to the wanted time, so a stall of about a
        // minute must count in full. For 3723.4 that is 3600 + 2 * 60 + 3.4, or 01:02:03.400.
        frameTime = seconds - ClockTime();
        Step();
        EXPECT_EQ(TextOf("ClockTime"), text);
        EXPECT_EQ(The<Kestro::Game::TimeManager>().Seconds(), static_cast<int>(seconds));
    }
}

TEST_F(Session, TheScoreListShowsWhatCanBeReadAndSaysWhenItIsEmpty) {
    JoinSetup::Join({"local", "<b>Tower", services.RoomAddress(), services.ChatAddress()});
    Enter(Course().Floor(3).Lava(3));
    WalkToTheEnd();
    Advance(0.3s);
    EXPECT_EQ(TextOf("ResultMap"), "<B>TOWER");
    EXPECT_TRUE(Visible("txtNoScores"));
    Screenshot("no-scores");

    AllowError("sc null");
    auto& board = The<Kestro::Game::ScoreBoardCanvas>();
    // This row must be gone after the second update, which replaces the list instead of adding to
    // it.
    board.UpdateScores(Json::Parse(R"([{"flag": "DE", "nick": "Stale", "time": "", "rank": "1"}])").AsArray());
    // Rows that are no object, lack a time or give the rank as a number are dropped. Of the rest,
    // rank 0 shows as level 1 and 1200 as 999, while the unreadable "high" keeps its row but shows
    // no level, so three nicks stand beside two levels.
    board.UpdateScores(Json::Parse(R"([
        {"flag": "TR", "nick": "<b>Ada", "time": "00:12.345", "rank": "0"},
        7,
        {"flag": "TR", "nick": "No time", "rank": "3"},
        {"flag": "TR", "nick": "A number", "time": "00:13.000", "rank": 3},
        {"flag": "Atlantis", "nick": "Bo", "time": "00:14.000", "rank": "1200"},
        {"flag": null, "nick": "Cy", "time": "01:00:15.000", "rank": "high"}])")
                           .AsArray());
    Step();
    Screenshot("scores");

    EXPECT_THAT(TextsNamed("ScoreNick"), testing::ElementsAre("<b>Ada", "Bo", "Cy"));
    EXPECT_THAT(TextsNamed("ScoreLevelNumber"), testing::ElementsAre("1", "999"));
    EXPECT_EQ(FindAllNamed("ScoreFlag")[1]->Require<Image>().sprite->name, "no-flag");
    EXPECT_FALSE(Visible("txtNoScores"));
}

TEST_F(Session, WithoutAMapThereIsGroundToStandOn) {
    JoinSetup::Leave();
    // With neither a joined map nor map data, the scene has to provide the ground itself.
    Kestro::SO::ActiveMapSO::i->activeMapData.reset();
    Open("GameScene");
    Advance(2s);
    ExpectInControl();
}
