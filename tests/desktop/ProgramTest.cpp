/*
 * Starts the built game as a process of its own and judges it from outside, by its exit code, its
 * log, its files and the pixels on a virtual desktop. Bad input must end it with a single line,
 * and a new player's answers must last into the next run. The last test also runs a game inside
 * this process, which shares a room with the other one and so sees how its player moves.
 */
#include "game/multiplayer/NetworkPlayerMp.h"
#include "scenes/theme/Theme.h"
#include "support/Course.h"
#include "support/GameTest.h"
#include "support/VirtualDesktop.h"

namespace {

namespace fs = std::filesystem;
using Kestro::Game::Multiplayer::NetworkPlayerMp;
using testing::HasSubstr;
using testing::Not;

class Program : public GameTest {
protected:
    // Each input waits for a line of the log, because keys sent before the game listens would be
    // lost. On return the menu's data has arrived.
    void PassTheGate(VirtualDesktop& desktop, GameProcess& game) {
        game.AwaitOutput("TranslateTexts");
        desktop.FocusGame();
        desktop.Do({"key", "space", "Return"});
        game.AwaitOutput("resWebApi");
    }

    TempFolder folder;
    // Built from `folder`, which must therefore be declared first.
    const std::string playerHome = folder.path / "home";
};

TEST_F(Program, ExplainsItself) {
    for (const auto& [option, answer] : {std::pair("--help", "--device"), {"--version", "Stridefall 1."}}) {
        GameProcess game({option}, {});
        EXPECT_EQ(game.AwaitExit(), 0);
        EXPECT_THAT(game.output, HasSubstr(answer));
    }
}

TEST_F(Program, RefusesBadInputInOneLine) {
    const VirtualDesktop desktop;
    const auto device = [&](const char* name, const char* content) {
        Files::Write(folder.path / name, content);
        return "--device=" + (folder.path / name).string();
    };
    // The program alone, without the assets beside it, for the last row.
    fs::copy_file(BuildPath("stridefall"), folder.path / "stridefall");

    // A row that names no environment runs without a display, so those complaints must come before
    // the game looks for one. The row with the odd outcome has a display, and so must not fail for
    // the lack of it.
    const struct {
        std::string option, complaint;
        std::vector<std::string> environment;
        Path program = BuildPath("stridefall");
    } cases[]{
        {"--fly", "--fly"},
        {"--size=10x10", "--size"},
        {"--services=ftp://host", "--services"},
        {"--device=/no/such/file", "/no/such/file"},
        {device("broken.json", "{"), "broken.json"},
        {device("odd.json", R"({"signIn": {"outcome": "maybe"}})"), "outcome", {desktop.Variable()}},
        {"--verbose", "no display"},
        {"--verbose", "OpenGL ES 3", {desktop.Variable(), "MESA_GLES_VERSION_OVERRIDE=2.0"}},
        {"--verbose", "assets are missing", {}, folder.path / "stridefall"},
    };
    for (const auto& each : cases) {
        GameProcess game({"--home", playerHome, each.option}, each.environment, each.program);
        EXPECT_EQ(game.AwaitExit(), 1) << game.output;
        EXPECT_THAT(game.output, HasSubstr(each.complaint));
        // One line break means that no second message or library's warning came along.
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }
}

TEST_F(Program, ANewPlayerReachesTheMenuAndIsRememberedInTheXdgFolders) {
    VirtualDesktop desktop;
    // An empty XDG variable counts as unset, so the data goes below HOME, while the settings
    // follow the folder that is named.
    const std::vector<std::string> environment{desktop.Variable(), "HOME=" + playerHome, "XDG_DATA_HOME=",
                                               "XDG_CACHE_HOME=", "XDG_CONFIG_HOME=" + playerHome + "/settings"};
    GameProcess first({"--verbose"}, environment);
    desktop.FocusGame();
    // Takes the green byte out of the pixel and waits until it is within 3 of the sky's, so the
    // first picture is on the screen before any key is sent.
    WaitUntil([&] { return std::abs(static_cast<int>(desktop.PixelAt(0, 0) >> 8 & 255) - Theme::skyTop.g * 255) < 3; });
    PassTheGate(desktop, first);
    first.AwaitOutput("A user key has been fetched");
    desktop.CloseGame();

    EXPECT_EQ(first.AwaitExit(), 0) << first.output;
    EXPECT_THAT(first.output, Not(HasSubstr("[error]")));
    EXPECT_TRUE(fs::exists(playerHome + "/settings/stridefall/preferences.json"));
    EXPECT_TRUE(fs::exists(playerHome + "/.local/share/stridefall/game"));

    Files::Write(folder.path / "phone.json",
                 R"({"platform": "Android", "installerName": "com.android.vending", "signIn": {"id": "g-777"}})");
    // PassTheGate isn't called here: this run has to reach the sign-in with what the first one
    // stored.
    GameProcess second({"--verbose", "--device", folder.path / "phone.json"}, environment);
    second.AwaitOutput("Social.localUser.id: g-777");

    // With neither a sound device nor a session bus, the game says each once in its own words, and the libraries
    // say nothing.
    std::vector<std::string> bare = environment;
    bare.insert(bare.end(), {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/nonexistent", "DBUS_SESSION_BUS_ADDRESS="});
    GameProcess quiet({"--size=640x360"}, bare);
    const std::vector<std::string> warnings{
        "[warning] There is no sound device to play on, so the game is silent\n",
        "[warning] There is no keyring to use, so credentials last for this run only\n"};
    // The two warnings may come in either order. If the first seen has index 0, the wait is for
    // index 1, and the other way round.
    quiet.AwaitOutput(warnings[1 - quiet.AwaitFirstOf(warnings)]);
    EXPECT_THAT(quiet.output, Not(HasSubstr("AL lib"))) << quiet.output;
}

// The game in this process goes first, to learn where to click, and then watches the real one from inside the room.
TEST_F(Program, KeysAndTheCapturedMouseMoveThePlayerFromTheFirstMoveAndEscapeLendsThePointerToTheSettings) {
    // Both games use the same service, so both find this map, and its card is in the same place.
    services.AddMap({.name = "Yard", .file = Course().Width(41).Floor(60).Text(), .featured = 1});
    BootToMenu();
    AdvanceUntil([&] { return Visible("MapCard"); });
    const Vec2 card = CenterOf(Shown("MapCard"));
    Click("MapCard");
    AwaitScene("GameScene");
    Tap(Key::Escape);
    const Vec2 musicSwitch = CenterOf(Shown("btnSettingsMusic")) + Vec2(110, 0),
               back = CenterOf(Shown("btnBackToGame"));

    VirtualDesktop desktop;
    GameProcess game({"--verbose", "--home", playerHome, "--services", services.Url()}, {desktop.Variable()});
    PassTheGate(desktop, game);
    // Repeats the action, since a single click might come too early. The six steps keep this
    // process's game running, without which no news of the other player would arrive.
    const auto repeatUntil = [&](const std::function<void()>& act, const Condition& done) {
        WaitUntil([&] { return act(), Step(6), done(); });
    };
    // The other player appears here as soon as the real game has entered the room.
    repeatUntil([&] { desktop.Click(card); }, [] { return FindFirst<NetworkPlayerMp>() != nullptr; });
    const NetworkPlayerMp& avatar = *FindFirst<NetworkPlayerMp>();

    // The course has the mouse from the start, and the first move of it counts: it turns him by some 7 degrees.
    desktop.Do({"mousemove_relative", "60", "0"});
    desktop.Do({"keydown", "w"});
    repeatUntil([] {}, [&] { return avatar.targetPos.z > 1.5f; });
    desktop.Do({"keyup", "w"});
    // The sine of 7 degrees is about 0.12, so half of that turn is enough to pass.
    EXPECT_GT((avatar.targetRot * Axis::forward).x, 0.06f);
    // Free, the pointer would stop at the screen's edge long before the player has turned his back.
    const auto turn = [&] { desktop.Do({"mousemove_relative", "60", "0"}); };
    // Below -0.5 he has turned by more than 120 degrees.
    repeatUntil(turn, [&] { return (avatar.targetRot * Axis::forward).z < -0.5f; });

    // The layout counts y from the bottom and the screen from the top, hence the subtraction.
    const auto switchColor = [&] { return Color::Hex(desktop.PixelAt(musicSwitch.x, window->size.y - musicSwitch.y)); };
    desktop.Do({"key", "Escape"});
    // Green marks the switch as on and red as off; the click has to change one into the other.
    WaitUntil([&] { return switchColor().g > switchColor().r + switchColor().b; });
    desktop.Click(musicSwitch);
    WaitUntil([&] { return switchColor().r > switchColor().g + switchColor().b; });
    desktop.Click(back);
    // Turning works again only if the game has taken the pointer back, and it goes on until he
    // faces forward.
    repeatUntil(turn, [&] { return (avatar.targetRot * Axis::forward).z > 0.f; });

    desktop.CloseGame();
    EXPECT_EQ(game.AwaitExit(), 0) << game.output;
}

}  // namespace
