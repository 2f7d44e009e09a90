#include <thread>

#include "catalogue/MenuTest.h"
#include "engine/data/Record.h"
#include "game/maps/MapData.h"
#include "support/VirtualDesktop.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Small enough for software rendering under the sanitizers to keep a steady pace while other tests run.
const Size windowSize{960, 540};

/// The real game on an empty home, played through its main roads with nothing but keys and clicks.
class Playthrough : public MenuTest {
protected:
    /// Where the game will show the buttons that the player presses, learnt from the same screens on the harness.
    struct Way {
        Vec2 firstCourse, build, newMap, quit;
        std::size_t islandBlocks = 0;  ///< What a new map holds before anything is placed.
    };

    Way LearnTheWay() {
        Way way;
        window->size = windowSize;
        services.SeedStarterCourses();
        BootToMenu();
        way.build = CenterOf(Shown("btnMenuBuild"));
        way.quit = CenterOf(Shown("btnMenuQuit"));

        Tap(Key::Enter);
        AdvanceUntil([&] { return std::ranges::count(Cards(), "First Steps") > 0; });
        way.firstCourse = CenterOf(Card("First Steps"));
        Tap(Key::Escape);

        Click("btnMenuBuild");
        AwaitShown("btnNewMap");
        way.newMap = CenterOf(Shown("btnNewMap"));
        Click("btnNewMap");
        AwaitScene("BuildScene");
        Tap(Key::Enter);
        AwaitScene("MenuScene");
        way.islandBlocks = SavedMap(platform.folders).data.size();
        Shutdown();
        return way;
    }

    static MapData SavedMap(const Folders& folders) {
        return FromJson<MapData>(Files::Read(folders.persistent / "usermaps/1.json"));
    }

    /// Keeps a picture of the screen, for whoever runs the test with STRIDEFALL_SHOTS set. The log runs a few frames
    /// ahead of the screen, and pictures and fades take a moment more.
    static void Look(VirtualDesktop& desktop, const std::string& name) {
        if (!std::getenv("STRIDEFALL_SHOTS")) return;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        desktop.Screenshot(name);
    }

    /// Holds forward and jump, as the first course asks. After a fall, it picks up at the last checkpoint that the log
    /// reported, or at the start.
    static int RunToTheFinish(VirtualDesktop& desktop, GameProcess& game) {
        const std::vector<std::string> hold{"keydown", "w", "keydown", "space"}, let{"keyup", "space", "keyup", "w"};
        enum Event { finish, checkpoint, fall };
        int falls = 0;
        bool checkpointReached = false;
        desktop.Do(hold);
        for (;;) {
            const auto event = game.AwaitFirstOf({"OnLavelComplete", "lastCheckpoint:", "Olay_OyuncuDustu"});
            if (event == checkpoint) {
                checkpointReached = true;
                continue;
            }
            desktop.Do(let);
            if (event == finish) return falls;
            Look(desktop, fmt::format("fall-{}", ++falls));
            if (falls == 3) throw std::runtime_error("The player keeps falling off the first course");
            desktop.Do({"key", checkpointReached ? "c" : "r"});
            desktop.Do(hold);
        }
    }

    /// Clicks until the game reacts, which it does within a few frames: a click that arrives before the screen is
    /// ready does nothing. The click that closes the window may find it gone.
    static void ClickUntil(VirtualDesktop& desktop, Vec2 point, const std::function<bool()>& done) {
        WaitUntil([&] {
            try {
                desktop.Click(point);
            } catch (const std::runtime_error&) {
                if (!done()) throw;
            }
            for (int poll = 0; poll < 200; ++poll, std::this_thread::sleep_for(std::chrono::milliseconds(10)))
                if (done()) return true;
            return false;
        });
    }

    TempFolder folder;
    const Path playerHome = folder.path / "home";
};

TEST_F(Playthrough, ANewPlayerFinishesTheFirstCourseThenBuildsAndSavesAMap) {
    const Way way = LearnTheWay();
    VirtualDesktop desktop;
    GameProcess game({"--verbose", "--home", playerHome, fmt::format("--size={}x{}", windowSize.x, windowSize.y)},
                     {desktop.Variable()});
    const auto logged = [&game](std::string text) { return [&game, text] { return game.Printed(text); }; };

    game.AwaitOutput("TranslateTexts");
    desktop.FocusGame();
    Look(desktop, "terms");
    desktop.Do({"key", "space", "Return"});
    game.AwaitOutput("MapSlider: featured");
    Look(desktop, "menu");

    desktop.Do({"key", "Return"});
    game.AwaitOutput("#ml# Fetched");
    Look(desktop, "season");
    ClickUntil(desktop, way.firstCourse, logged("On_ElementClicked"));
    game.AwaitOutput("OnMapLoaded");
    Look(desktop, "start");
    const int falls = RunToTheFinish(desktop, game);
    RecordProperty("falls", falls);
    game.AwaitOutput("UpdateScores");
    Look(desktop, "finish");

    desktop.Do({"key", "m"});
    game.AwaitOutput("MapSlider: featured");
    ClickUntil(desktop, way.build, logged("On_ListUserMaps"));
    ClickUntil(desktop, way.newMap, logged("On_CreateNewMap"));
    game.AwaitOutput("LoadActiveMapEditor");
    Look(desktop, "editor");
    ClickUntil(desktop, Vec2(windowSize.x, windowSize.y) / 2.f, logged("needsTestingAddedBlock"));
    Look(desktop, "block");
    desktop.Do({"key", "Return"});
    game.AwaitOutput("Saved:");
    game.AwaitOutput("On_ListUserMaps");
    Look(desktop, "my-maps");

    desktop.Do({"key", "Escape"});
    ClickUntil(desktop, way.quit, [&] { return !desktop.GameShown(); });
    EXPECT_EQ(game.AwaitExit(), 0) << game.output;
    EXPECT_THAT(game.output, Not(HasSubstr("[error]")));
    EXPECT_EQ(SavedMap(DesktopFolders(playerHome)).data.size(), way.islandBlocks + 1);
}

}  // namespace
