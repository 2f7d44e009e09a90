/*
 * Checks that the player's choices keep their rules and reach the disk. The settings are changed
 * through the preferences asset and read back after another launch or straight from the file. The
 * sound test stages the audio system and looks at what the speaker was told to play.
 */
#include "scenes/startup/SceneServices.h"
#include "support/GameTest.h"

using Choices = GameTest;

TEST_F(Choices, HaveDefaultsAndLastAcrossARestart) {
    const Asset<PrefsSO> prefs;
    Launch();
    EXPECT_TRUE(prefs->isMusicActive() && prefs->isFxActive() && !prefs->ConsoleMode());
    prefs->SetMusicActive(false);
    prefs->SetSensitivity(0.25f);
    prefs->SetSelectedFlag("TR");

    Launch();
    EXPECT_FALSE(prefs->isMusicActive());
    EXPECT_TRUE(prefs->isFxActive());
    // A quarter is exact in binary, so it can be compared for equality after being stored.
    EXPECT_EQ(prefs->Sensitivity(), 0.25f);
    EXPECT_EQ(prefs->SelectedFlag(), "TR");
}

TEST_F(Choices, ANickIsNeverEmptyOrTooLongAndIsSavedAtOnce) {
    const Asset<PrefsSO> prefs;
    Launch();
    prefs->NickEmptyControl();
    EXPECT_THAT(prefs->ServerNick(), testing::MatchesRegex("Player[0-9]{5}"));

    // The text before the emoji is 14 long and the limit is 15. The emoji takes more than one
    // unit, so it is dropped whole rather than cut in half.
    prefs->SetServerNick("Fourteen units😀");
    // An empty nick is ignored. Had it been taken, the next call would have put a Player name in
    // its place.
    prefs->SetServerNick("");
    prefs->NickEmptyControl();
    EXPECT_EQ(prefs->ServerNick(), "Fourteen units");
    EXPECT_THAT(Files::Read(platform.folders.preferencesFile), testing::HasSubstr(R"("Fourteen units")"));
}

TEST_F(Choices, EffectsThatAreOffDoNotStartButCanBeStopped) {
    Launch();
    Stage(BuildAudioSystem);
    auto& audio = The<AudioSystem>();
    // The unknown name must neither throw nor keep "win" from playing after it.
    for (const char* name : {"death", "portal", "no such sound", "win"}) audio.Play(name);

    audio.Prefs->SetFxActive(false);
    audio.Play("death");
    EXPECT_THAT(speaker->played, testing::ElementsAre("death", "portal", "win"));
    EXPECT_TRUE(speaker->IsSounding("win"));
    // Turning effects off leaves "win" sounding, so stopping has to work regardless of the
    // setting.
    audio.Stop("win");
    EXPECT_FALSE(speaker->IsSounding("win"));
}
