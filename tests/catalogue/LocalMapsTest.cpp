/*
 * Drives the player's own maps, which are JSON files under usermaps in the data folder: listing,
 * deleting, numbering, refusing unreadable ones and playing one after a catalogue map. The tests
 * put their files in place before they enter the menu, then act through buttons or the list object
 * and compare the screen, the files and the shared state. Errors that a test provokes are allowed
 * at its start.
 */
#include "MenuTest.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/ui/Image.h"
#include "game/catalogue/MapListLocalUserMaps.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"

using Kestro::SO::ActiveMapSO;
using LocalMaps = MenuTest;

TEST_F(LocalMaps, AreListedWithTheirThumbnailsAndDeletedOnlyAfterAsking) {
    for (const char* name : {"10.json", "7.json", "5f2a.json"}) WriteData(Path("usermaps") / name, ShortCourse());
    WriteData("screenshots/7.json.jpg", Picture({60, 40}).ToJpeg(90));
    // Neither a .json name nor whole content: the listing has to leave this file out.
    WriteData("usermaps/.writing-a1b2c3", "half");
    EnterMenu();
    Click("btnTabMyMaps");
    // Numbers sort by value, so 7 comes before 10, although plain text order would reverse them.
    // The name that is not a number follows.
    EXPECT_THAT(Cards(), ElementsAre("7.json", "10.json", "5f2a.json"));
    EXPECT_TRUE(Sees("My map 5f2a"));
    EXPECT_EQ(Card("7.json").Child("Image").Require<Image>().sprite->Pixels().size, Size(60, 40));

    Click(Card("7.json"));
    Click("btnLocalDelete");
    EXPECT_EQ(TextOf("txtMapName"), "My Stridefall 7");
    Click("btnDeleteMapNo");
    EXPECT_TRUE(Files::Exists(Data("usermaps/7.json")));

    // The card is not clicked again: answering No has to leave the map's own popup open.
    Click("btnLocalDelete");
    Click("btnDeleteMapYes");
    EXPECT_THAT(Cards(), ElementsAre("10.json", "5f2a.json"));
    EXPECT_TRUE(Files::Exists(Data("screenshots/7.json.jpg")));
    // Opening another map must not bring back the question that was answered for the deleted one.
    Click(Card("10.json"));
    EXPECT_FALSE(Visible("DeleteMap"));
}

TEST_F(LocalMaps, DeletingByIdStaysInsideTheFolder) {
    AllowError("not the name of a map");
    WriteData("outside.json", "{}");
    WriteData("usermaps/3.json", "{}");
    EnterMenu();

    // The id becomes part of a path, so this one would reach outside.json, one level above
    // usermaps. The plain id after it shows that ordinary deleting still works.
    The<MapListLocalUserMaps>().On_DeleteMap("../outside");
    The<MapListLocalUserMaps>().On_DeleteMap("3");

    EXPECT_TRUE(Files::Exists(Data("outside.json")));
    EXPECT_FALSE(Files::Exists(Data("usermaps/3.json")));
}

TEST_F(LocalMaps, ANewMapTakesTheNextFreeNumber) {
    for (const char* name : {"1.json", "2.json"}) WriteData(Path("usermaps") / name, ShortCourse());
    EnterMenu();
    Click("btnMenuBuild");

    // The search starts above the stored counter and passes over files that exist. A counter of 4
    // gives 5, while 0 skips 1.json and 2.json and gives 3.
    for (const auto& [counter, expected] : {std::pair{4, 5}, {0, 3}}) {
        Preferences::SetInt("usermapcounter", counter);
        Click("btnNewMap");
        AwaitScene("BuildScene");
        EXPECT_EQ(ActiveMapSO::i->activeMapFilePath, Data(fmt::format("usermaps/{}.json", expected)));
        EXPECT_EQ(Preferences::GetInt("usermapcounter"), expected);
        Open("MenuScene");  // It comes back to the local list.
    }
}

TEST_F(LocalMaps, AFileThatCannotBeReadIsRefusedBehindTheLoadingScreen) {
    AllowError("cannot be opened");
    // Whole and valid behind its padding, and one byte larger than a download may be.
    const std::size_t largest = 64 << 20;
    const std::string oversized = std::string(largest + 1 - ShortCourse().size(), ' ') + ShortCourse();
    // Refused as a download is, rather than opened and saved back with the byte replaced.
    const std::string notUtf8 = Strings::Replaced(ShortCourse(), R"("testStatus":")", "\"testStatus\":\"\xC0");
    const struct {
        std::optional<std::string> file;
        const char* button;
        const char* reason;
    } cases[]{{R"({"data": [)", "btnLocalEdit", "txtLaunchDamaged"},
              {std::nullopt, "btnLocalPlay", "txtLaunchMissing"},
              {oversized, "btnLocalPlay", "txtLaunchDamaged"},
              {oversized, "btnLocalEdit", "txtLaunchDamaged"},
              {notUtf8, "btnLocalEdit", "txtLaunchDamaged"}};
    // Guards the setup: if the course text spelled this field differently, nothing would be
    // replaced and the last case would open a good map.
    ASSERT_NE(notUtf8, ShortCourse());
    WriteData("usermaps/1.json", ShortCourse());
    EnterMenu();
    Click("btnTabMyMaps");
    Click(Card("1.json"));
    for (const auto& [file, button, reason] : cases) {
        SCOPED_TRACE(reason);
        // No value stands for a file that disappeared after its card was listed.
        if (file)
            WriteData("usermaps/1.json", *file);
        else
            std::filesystem::remove(Data("usermaps/1.json"));
        Click(button);
        // The cover is up in the same frame as the click, and the refusal follows one step later.
        EXPECT_TRUE(Visible("LoadingCover") && !Visible("LaunchFailure"));
        Step();
        EXPECT_TRUE(Visible(reason));
        Click("btnLaunchFailureOk");
        EXPECT_EQ(SceneList::ActiveName(), "MenuScene");
        EXPECT_EQ(ActiveMapSO::i->activeMapFileName, "");
    }
    // Without one leading space the file has exactly 67,108,864 bytes, which is still accepted.
    WriteData("usermaps/1.json", oversized.substr(1));
    Click("btnLocalPlay");
    AwaitScene("GameScene");
}

TEST_F(LocalMaps, ArePlayedOutsideTheRoomAndSeasonOfTheLastCatalogueMap) {
    Publish({.name = "First", .featured = 1, .season = "S1"});
    Publish({.name = "Second", .season = "S1"});
    WriteData("usermaps/1.json", ShortCourse());
    EnterMenu();
    OpenList("btnMenuPlay");
    Click(Card("First"));
    AwaitScene("GameScene");
    Settle();
    Open("MenuScene");
    // Taken after the catalogue map has settled, so that an equal list later means the local run
    // asked for no ghosts.
    const auto ghostRequests = Asked("/ghosts");

    Click("btnTabMyMaps");
    Click(Card("1.json"));
    Click("btnLocalPlay");
    AwaitScene("GameScene");
    HoldUntil(Key::W, [&] { return Visible("txtKingTitle"); });
    Settle();

    EXPECT_FALSE(JoinSetup::HasRoom());
    EXPECT_EQ(GameStateSO::i->GameMode, GameMode::Normal);
    EXPECT_EQ(LastMapSO::i->LastMapId, "");
    EXPECT_FALSE(Visible("btnNextLevel"));
    EXPECT_FALSE(Visible("txtRoomCode"));
    EXPECT_EQ(Asked("/ghosts"), ghostRequests);
    // The local run was finished and First was not, so a time here could come from the local map
    // alone.
    EXPECT_THAT(services.store.BestTimes("First"), IsEmpty());

    // Back home, the strip works again.
    Tap(Key::M);
    AwaitScene("MenuScene");
    OpenList("btnHome");
    Click(Card("First"));
    AwaitScene("GameScene");
}
