/*
 * Plays through the editor scene: flying, test play, hints, leaving, saving and pictures. A test
 * opens the scene with Edit, on a small course or on the island of a new map, acts through keys,
 * mouse and buttons, and then looks at the objects, the visible widgets or the files on disk. Tab
 * switches between building and test play within one scene, so many tests check what survives that
 * switch.
 */
#include <sys/resource.h>

#include <csignal>

#include "editor/EditorTest.h"
#include "engine/core/SceneList.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/startup/TranslateSystem.h"

using Editing = EditorTest;

TEST_F(Editing, TheCameraFliesLevelAndNeverTipsOver) {
    Edit(Course().Floor(1));
    // The view points steeply down, 5 below for 1 ahead, yet W must carry the camera level: 5
    // forward in a second with the height unchanged. W stays held when Shift is added, so the next
    // second adds 10 and ends at 15.
    LookFrom({0, 5, 0}, {0, 0, 1});
    Press(Key::W);
    Advance(1s);
    EXPECT_NEAR(Eye().Position().z, 5, 0.2);
    Press(Key::LeftShift);
    Advance(1s);
    EXPECT_NEAR(Eye().Position().z, 15, 0.5);
    EXPECT_EQ(Eye().Position().y, 5);

    MoveMouse({0, -5000});
    // The pitch stops one degree short of straight down. Straight up reads as 271, which is -89 in
    // the range from 0 to 360.
    EXPECT_NEAR(EulerAngles(Eye().Rotation()).x, 89, 0.01);
    MoveMouse({0, 5000});
    EXPECT_NEAR(EulerAngles(Eye().Rotation()).x, 271, 0.01);
}

TEST_F(Editing, ABuilderGivesUpSmoothnessBeforeDistance) {
    Edit(Course().Floor(1));
    const float full = Camera::Main()->farPlane;
    // Thirty frames a second must not cost any view distance, even when kept up for twelve
    // seconds; fifteen a second must.
    frameTime = 1.0 / 30;
    Advance(12s);
    EXPECT_EQ(Camera::Main()->farPlane, full);
    frameTime = 1.0 / 15;
    Advance(40s);  // It checks seldom once the rate has been steady.
    EXPECT_LT(Camera::Main()->farPlane, full);
}

TEST_F(Editing, APaletteClosedAtOnceLeavesTheControlsWorking) {
    Edit(std::nullopt);
    Tap(Key::Space);
    // Escape comes right after Space, which gives the palette no time to settle. The cursor must
    // be captured again and Q must still lift the camera.
    Tap(Key::Escape);
    Advance(0.5s);
    EXPECT_TRUE(Cursor::IsCaptured());
    const float height = Eye().Position().y;
    HoldUntil(
        Key::Q, [&] { return Eye().Position().y > height + 1; }, 1s);
}

TEST_F(Editing, TheClickThatTakesTheCursorBackPlacesNothing) {
    Edit(std::nullopt);
    Tap(Key::Escape);
    EXPECT_FALSE(Cursor::IsCaptured());
    // The first click only captures the cursor. The second, with the same aim, places the block,
    // which shows that the aim was not what held the first one back.
    Tap(Key::MouseLeft);
    EXPECT_TRUE(Cursor::IsCaptured());
    EXPECT_FALSE(Visible("Plain"));
    Tap(Key::MouseLeft);
    EXPECT_TRUE(Visible("Plain"));
}

TEST_F(Editing, TheStartCanBeMovedAndGoneTo) {
    Edit(std::nullopt);
    // All three coordinates lie halfway between cells and go to the even one: 2.5 to 2, 3.5 to 4
    // and -0.5 to 0. The yaw of 46 becomes 90, so after R the camera looks along x.
    Eye().SetPosition({2.5f, 3.5f, -0.5f});
    Eye().SetRotation(Euler(20, 46, 0));
    Tap(Key::F);
    EXPECT_THAT(PlacesOf("StartBox"), ElementsAre(Vec3(2, 4, 0)));
    Tap(Key::R);
    // The eye stands 0.2 above the middle of the start's cell.
    EXPECT_EQ(Eye().Position(), Vec3(2, 4.2f, 0));
    EXPECT_NEAR(Eye().Forward().x, 1, 1e-5);
}

TEST_F(Editing, TestPlayHasItsOwnControlsAndGoesOnWhereItStopped) {
    Edit(Course().Floor(20));
    Tap(Key::Tab);
    EXPECT_FALSE(Visible("btnAdd") || Visible("btnDelete") || Visible("Grass"));
    Tap(Key::Space);
    EXPECT_FALSE(Visible("CanvasBlocks"));
    HoldUntil(Key::W, [&] { return Player().Position().z > 5; });
    Tap(Key::Tab);
    // The player exists during test play only, so finding none shows that building has resumed.
    EXPECT_TRUE(Visible("btnAdd") && !FindWithTag("Player"));
    // The second test play must go on beyond 5, where the first one stopped, and not at the start.
    Tap(Key::Tab);
    EXPECT_GT(Player().Position().z, 5);

    MoveMouse({100, 0});
    EXPECT_GT(Player().Forward().x, 0.1f) << "On a fresh install too";
}

TEST_F(Editing, ADeathRespawnsAndTheCheckpointCanBeReturnedTo) {
    Edit(Course().Floor(3).Checkpoint().Floor(2).Lava(3));
    Tap(Key::Tab);
    EXPECT_FALSE(Visible("btnCheckpoint"));
    HoldUntil(Key::W, [&] { return Visible("CheckpointBanner"); });
    // He is past the checkpoint and W still drives him forward into the lava, so a z below 1 can
    // only come from a respawn at the start.
    HoldUntil(Key::W, [&] { return Player().Position().z < 1; });
    Advance(2s);
    EXPECT_FALSE(Visible("CheckpointBanner"));
    // C takes him to the checkpoint, which follows the three floor blocks at 0, 1 and 2 and so
    // lies at 3.
    Tap(Key::C);
    EXPECT_NEAR(Player().Position().z, 3, 0.01);
}

TEST_F(Editing, TheKillHeightFollowsTheLowestBlock) {
    Edit(Course().Floor(2).Up(-30).Floor(1));
    const auto& rules = The<Kestro::Game::PlayerColliderControl>();
    // The height is ten below the lowest block: -30 gives -40. A block added higher up leaves it
    // alone.
    EXPECT_EQ(rules.resetY, -40);
    AddOn({0, 0, 1});
    EXPECT_EQ(rules.resetY, -40);
    // Looks up at the underside of the lowest block, so the new one goes into the cell at -31 and
    // the kill height drops to -41.
    LookFrom({0, -35, 1.9f}, {0, -30, 2});
    Tap(Key::MouseLeft);
    EXPECT_EQ(rules.resetY, -41);
}

TEST_F(Editing, TheHintsFollowTheMap) {
    Edit(Course().Floor(3));
    EXPECT_TRUE(Visible("txtMissionAddFinish") && Visible("txtMissionFinishOnce"));
    Choose("Finish");
    AddOn({0, 0, 2});
    EXPECT_TRUE(!Visible("txtMissionAddFinish") && Visible("txtMissionFinishOnce"));

    Tap(Key::Tab);
    HoldUntil(Key::W, [&] { return Visible("FinishBanner"); });
    EXPECT_FALSE(Visible("MissionBox"));
    EXPECT_EQ(Status(), "FinishTestComplete");

    Tap(Key::Tab);
    // AddOn put the finish on top of cell (0, 0, 2), so it is taken away from (0, 1, 2), and the
    // hint to add one returns.
    Remove({0, 1, 2});
    EXPECT_TRUE(Visible("txtMissionAddFinish") && Visible("txtMissionFinishOnce"));
}

TEST_F(Editing, LeavingAsksFirstOnlyWhenSomethingIsUnsavedAndSavesNothing) {
    // The exit button goes to the menu, and the window's close button out of the program, from the same question.
    const struct {
        const char* way;
        std::function<void()> ask;
        std::function<bool()> left;
    } ways[]{{"exit", [this] { Tap(Key::M); }, [] { return SceneList::ActiveName() == "MenuScene"; }},
             {"close", [this] { Send({InputEvent::Type::Close}); }, [] { return *Application::quitting; }}};
    // Adding a block, removing one and moving the start each count as an unsaved change.
    const std::function<void()> changes[]{[this] {
                                              AddOn({0, 0, 2});
                                          },
                                          [this] {
                                              Remove({0, 0, 2});
                                          },
                                          [this] { Tap(Key::F); }};
    for (const auto& [way, ask, left] : ways) {
        SCOPED_TRACE(way);
        // The flag outlives the scene, so the round before would otherwise pass for this one's
        // exit.
        Application::quitting = false;
        Edit(Course().Floor(3));
        Tap(Key::Tab);  // Flying, test play and going to the start change nothing that is saved.
        Tap(Key::Tab);
        Tap(Key::R);
        ask();
        EXPECT_FALSE(Visible("LeaveEditor"));
        AdvanceUntil(left, 1s);

        for (const auto& change : changes) {
            Application::quitting = false;
            Edit(Course().Floor(3));
            // This text is no map, so any save, wanted or not, would show as a changed file.
            Files::Write(active->activeMapFilePath, "the old map");
            change();
            const auto placed = PlacesOf("Plain");
            ask();
            EXPECT_TRUE(Visible("LeaveEditor"));
            Screenshot(std::string("leave-") + way);
            Tap(Key::Escape);
            EXPECT_TRUE(Visible("btnAdd") && Cursor::IsCaptured());
            // Neither the question nor the key that closes it may have placed or removed a block.
            EXPECT_EQ(PlacesOf("Plain"), placed);
            EXPECT_FALSE(left() || *Application::quitting);

            ask();
            Click("btnLeaveUnsaved");
            AdvanceUntil(left, 1s);
            EXPECT_EQ(Files::Read(active->activeMapFilePath), "the old map");
        }
    }
}

TEST_F(Editing, SavingOnTheWayOutOfTheWindowSavesAndQuits) {
    Edit(Course().Floor(3));
    AddOn({0, 0, 2});
    Send({InputEvent::Type::Close});
    Click("btnCloseLeaveEditor");  // Having stayed, the exit button's Leave leads home, not out.
    Tap(Key::M);
    Click("btnLeaveUnsaved");
    AwaitScene("MenuScene");
    EXPECT_FALSE(*Application::quitting);

    Edit(Course().Floor(3));
    AddOn({0, 0, 2});

    Send({InputEvent::Type::Close});
    Click("btnSaveAndLeave");
    // Quitting is checked after one more frame, and the scene must still be the editor: this way
    // out does not pass through the menu.
    Step();
    EXPECT_TRUE(*Application::quitting);
    EXPECT_EQ(SceneList::ActiveName(), "BuildScene");
    // Three floor blocks and the added one.
    EXPECT_THAT(FromJson<MapData>(Files::Read(active->activeMapFilePath)).data, SizeIs(4));
    EXPECT_TRUE(Files::Exists(Kestro::SO::ThumbnailPath("7.json")));
}

TEST_F(Editing, AFailedSaveKeepsTheOldFileAndTheEditor) {
    Edit(Course().Floor(3));
    Files::Write(active->activeMapFilePath, "the old map");
    AddOn({0, 0, 2});

    // As on a full disk, a write stops part of the way.
    AllowError("The map was not saved");
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Files may grow to 20 bytes, less than a map needs. Only the soft limit is lowered, so it can
    // be raised again afterwards.
    const rlimit full{20, roomy.rlim_max};
    // The signal for passing the limit would end the whole test program; ignored, it leaves the
    // write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Tap(Key::Enter);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_TRUE(Visible("SaveFailed"));
    EXPECT_EQ(Files::Read(active->activeMapFilePath), "the old map");
    EXPECT_FALSE(Files::Exists(Kestro::SO::ThumbnailPath("7.json")));

    // After the failure the same edits must still be there, so that a second Enter saves all four
    // blocks.
    Click("btnKeepBuilding");
    Tap(Key::Enter);
    AwaitScene("MenuScene");
    EXPECT_THAT(FromJson<MapData>(Files::Read(active->activeMapFilePath)).data, SizeIs(4));
}

TEST_F(Editing, KTakesAPicture) {
    Edit(std::nullopt);
    Tap(Key::K);
    const Path picture = *std::filesystem::directory_iterator(platform.folders.persistent / "screenshots");
    // The name carries the window's size, then ten characters of date and eight of time.
    EXPECT_THAT(picture.filename().string(), MatchesRegex("screen_300x200_[-0-9]{10}_[-0-9]{8}\\.jpg"));
    EXPECT_EQ(Picture::Decode(Files::Read(picture)).size, Size(300, 200));
}

TEST_F(Editing, RemovingThePlatformUnderTheTestPlayerLeavesHimWhole) {
    Edit(Course().Prop(PropId::PlatformVertical, {0, 0, 0}));
    Tap(Key::Tab);
    Advance(1.2s);
    // While he rides, the platform is the player's parent, so removing it could take him along.
    // The next test play must find him, and without a parent.
    ASSERT_TRUE(Player().Parent());
    Tap(Key::Tab);
    LookFrom({0, 9, 1}, {0, 0, 1.01f});
    Tap(Key::MouseRight);
    EXPECT_FALSE(Visible(PropId::PlatformVertical));
    Tap(Key::Tab);
    ASSERT_TRUE(FindWithTag("Player"));
    EXPECT_FALSE(Player().Parent());
}

TEST_F(Editing, EveryLanguageFitsTheNarrowestScreen) {
    // At 4:3 a line of text has the least room. M brings up the question about leaving and Space
    // the palette, and both are measured in each of the eleven languages.
    window->size = {960, 720};
    Edit(std::nullopt);
    Tap(Key::F);  // Something to lose, for the exit to ask about.
    for (int language = 0; language < 11; ++language) {
        The<TranslateSystem>().ChangeLang(language);
        for (Key opener : {Key::M, Key::Space}) {
            Tap(opener);
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << language;
            Tap(Key::Escape);
        }
    }
    The<TranslateSystem>().ChangeLang(7);
    Send({.type = InputEvent::Type::TouchDown, .position = {300, 400}});
    Step();
    // A touch brings up the touch controls, and while building these have a button for rising but
    // none for jumping.
    EXPECT_TRUE(Visible("btnTouch_up") && !Visible("btnTouch_jump"));
    Screenshot("touch");
}
