/*
 * Opens the settings in the middle of a run and checks what they change, both at once and after
 * closing. The tests share one course with a checkpoint and lava at its end, so WalkToTheEnd ends
 * in a death and brings up the result window. Escape both opens and closes the settings, so the
 * number of taps before a check decides which state it sees.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/player/PlayerController.h"
#include "game/player/SettingsCanvas.h"
#include "game/player/Skins.h"
#include "game/startup/TranslateSystem.h"
#include "scenes/player/Figure.h"
#include "support/RunTest.h"

class Settings : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Play(Course().Width(3).Floor(8).Checkpoint().Floor(2).Lava(3));
    }

    Asset<PrefsSO> prefs;
};

TEST_F(Settings, FreeTheCursorForAsLongAsTheyAreOpen) {
    const std::function<void()> waysToClose[]{[&] { Tap(Key::Escape); }, [&] { Click("btnBackToGame"); },
                                              [&] { Click("btnCloseSettings"); }};
    for (const auto& close : waysToClose) {
        Tap(Key::Escape);
        // Neither a click on a control nor a movement key may close the window or capture the
        // cursor again.
        Click("btnSensitivityReset");
        Tap(Key::W);
        EXPECT_TRUE(Visible("Settings"));
        EXPECT_FALSE(Cursor::IsCaptured());

        close();
        Step();
        EXPECT_FALSE(Visible("Settings"));
        EXPECT_TRUE(Cursor::IsCaptured());
    }

    Tap(Key::Escape);
    Click("btnSettingsMainMenu");
    AwaitScene("MenuScene");
    EXPECT_FALSE(Cursor::IsCaptured());
}

TEST_F(Settings, TheSliderChangesHowFarTheMouseTurnsTheView) {
    // Gives the turn in degrees for a fixed mouse movement. The difference holds as long as the
    // angle does not wrap around, which these small turns from straight ahead avoid.
    const auto turn = [&] {
        const float before = EulerAngles(Player().Rotation()).y;
        MoveMouse({20, 0});
        return EulerAngles(Player().Rotation()).y - before;
    };
    const float usual = turn();
    // Without a real turn here, the comparison below would pass with 0 on both sides.
    ASSERT_GT(usual, 1);

    Tap(Key::Escape);
    EXPECT_EQ(TextOf("SensitivityValue"), "1.00");
    Click("sldSensitivity");
    EXPECT_EQ(TextOf("SensitivityValue"), "1.55");
    Tap(Key::Escape);
    EXPECT_NEAR(turn(), usual * 1.55f, 0.05f);

    Tap(Key::Escape);
    Click("btnSensitivityReset");
    EXPECT_EQ(Preferences::GetFloat("opt_sens"), 1);
    EXPECT_EQ(The<SettingsCanvas>().sldSensivitySlider->Value(), 1);
}

TEST_F(Settings, AVeryLowSensitivityLastsUntilTheNextMap) {
    Tap(Key::Escape);
    The<SettingsCanvas>().sldSensivitySlider->SetValue(0.37f);
    // Closes and reopens the window, so the value read next is one that outlived it.
    Tap(Key::Escape);
    Tap(Key::Escape);
    EXPECT_EQ(TextOf("SensitivityValue"), "0.37");
    EXPECT_EQ(Preferences::GetFloat("opt_sens"), 0.37f);

    Play(Course().Floor(2));
    EXPECT_EQ(prefs->Sensitivity(), 1);
}

TEST_F(Settings, ThePlayerStandsStillBehindAWindowAndGoesOnWithTheKeysHeld) {
    Press(Key::W);
    // Both keys open a window, and Escape closes either. W stays pressed through both rounds.
    for (const Key opens : {Key::Escape, Key::J}) {
        Tap(opens);
        const float stoppedAt = PlayerPosition().z;
        // The jump and the swipe across the view must be lost, not kept until the window closes.
        Tap(Key::Space);
        Send({.type = InputEvent::Type::TouchMove, .position = {1200, 400}, .delta = {50, 0}, .finger = 1});
        Send({.type = InputEvent::Type::TouchUp, .position = {1200, 400}, .finger = 1});
        Advance(0.5s);
        EXPECT_NEAR(PlayerPosition().z, stoppedAt, 0.1f);
        EXPECT_NEAR(Player().Forward().x, 0, 0.001f);

        Tap(Key::Escape);
        Advance(0.3s);
        // Moving on needs no new press of W.
        EXPECT_GT(PlayerPosition().z, stoppedAt + 1);
    }
    EXPECT_EQ(speaker->TimesPlayed("jump"), 0);
}

TEST_F(Settings, TheSwitchesSilenceMusicAndEffectsAtOnce) {
    EXPECT_TRUE(speaker->IsSounding("music"));
    Tap(Key::Escape);
    Click("btnSettingsMusic");
    Click("btnSettingsFx");
    Screenshot("muted");
    EXPECT_FALSE(speaker->IsSounding("music"));
    EXPECT_EQ(Shown("btnSettingsFx").Require<Image>().color, Color::Bytes(214, 28, 45));
    Tap(Key::Escape);

    // From here the list holds just what sounds after muting. The walk passes a checkpoint and
    // ends in a death, and neither may be heard.
    speaker->played.clear();
    WalkToTheEnd();
    EXPECT_THAT(speaker->played, testing::IsEmpty());

    Tap(Key::Escape);
    Click("btnSettingsMusic");
    Play(Course().Floor(2));
    // The one start comes from switching the music on again; loading the next map adds none.
    EXPECT_EQ(speaker->TimesPlayed("music"), 1) << "It plays on from scene to scene";
}

TEST_F(Settings, ANewNickAndFlagShowEverywhere) {
    // The result window has to be up first, as its nick must change while it is showing.
    WalkToTheEnd();
    Tap(Key::Escape);
    Click("btnSettingsFlag");
    Advance(0.3s);
    Screenshot("flags");
    Click("TR");
    EXPECT_FALSE(Visible("Flags"));
    Click("inpNick");
    // Longer than a nick may be: the first 15 characters remain, "Marathon runner".
    Type("Marathon runner number one");
    Screenshot("settings");
    Click("btnBackToGame");

    const std::string nick = "Marathon runner";
    EXPECT_EQ(prefs->ServerNick(), nick);
    EXPECT_EQ(prefs->SelectedFlag(), "TR");
    EXPECT_EQ(TextOf("ResultNick"), nick);
    EXPECT_EQ(TextOf("RankNick"), nick);
    EXPECT_EQ(Shown("imgOwnFlag").Require<Image>().sprite->name, "TR");
    // The skin follows from the nick, so the new nick must also change the material of both hand
    // and body.
    const SharedMaterial skin = RunnerSkins()[SkinIndex(nick, RunnerSkins().size())];
    EXPECT_EQ(The<PlayerHandSkin>().handMesh->material, skin);
    EXPECT_EQ(The<PlayerBodySkin>()._mesh->material, skin);
}

TEST_F(Settings, NoTextOfTheGameSceneIsClippedInAnyLanguage) {
    WalkToTheEnd();
    Tap(Key::Escape);
    // These do not all show at the same time in play, so they are switched on by hand. Among::All
    // finds the hidden ones too, and at(0) throws if a name no longer exists.
    for (const char* name : {"txtKingTitle", "btnNextLevel", "btnTryAgain", "LevelUp", "CheckpointBanner", "Scores"})
        FindAllNamed(name, Among::All).at(0)->SetActive(true);

    auto& translator = The<TranslateSystem>();
    for (int language = 0; language < std::ssize(translator.translateSo->allLangs); ++language) {
        // Switches the language within the open scene, so the same objects are measured with each
        // translation.
        translator.ChangeLang(language);
        EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    }
}
