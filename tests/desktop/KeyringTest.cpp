/*
 * Runs the real game against a real keyring daemon on a private session bus, to see that the user
 * key is kept across sessions, stays unreadable on the disk and never delays the game.
 * StartSession must come before PlayUntil, which passes the bus's address on to the game.
 */
#include "support/GameTest.h"
#include "support/VirtualDesktop.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Keyring : public GameTest {
protected:
    /// A private session bus with an unlocked gnome-keyring, which keeps its files below `folder`.
    void StartSession() {
        // A second call thus restarts both processes over the same files, as a new login would.
        EndSession();
        const std::string below = folder.path / "session";
        std::filesystem::create_directories(below);
        bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address"},
                    std::vector{"XDG_DATA_DIRS=" + below, "HOME=" + below, "XDG_DATA_HOME=" + below});
        busVariable = "DBUS_SESSION_BUS_ADDRESS=" + bus->AwaitLine();

        Files::Write(folder.path / "password", "a password");
        // The daemon reads the password from its standard input, and "$0" is the path given after
        // the script. Because of `exec` the daemon takes the shell's place, so a signal sent to
        // this process reaches the daemon itself.
        daemon.emplace(
            std::vector<std::string>{"sh", "-c",
                                     "exec gnome-keyring-daemon --foreground --unlock --components=secrets <\"$0\"",
                                     folder.path / "password"},
            std::vector{busVariable, "HOME=" + below, "XDG_DATA_HOME=" + below, "XDG_RUNTIME_DIR=" + below});
        // The daemon needs a moment to claim its name on the bus; a game started earlier would
        // find no keyring.
        WaitUntil([&] {
            ChildProcess ask({"dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/",
                              "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"},
                             {busVariable});
            return ask.AwaitLine().ends_with("true");
        });
    }

    void EndSession() {
        if (daemon) daemon->Stop();
        if (bus) bus->Stop();
    }

    /// Runs the game as a returning player until it logs `line`, and gives its whole log.
    std::string PlayUntil(const std::string& player, const std::string& line) {
        std::filesystem::create_directories(folder.path / player / "config");
        Files::Write(folder.path / player / "config/preferences.json", R"({"privacy2": "True"})");
        GameProcess game({"--verbose", "--size=640x360", "--home", folder.path / player, "--services", services.Url()},
                         {desktop.Variable(), busVariable});
        game.AwaitOutput(line);
        desktop.FocusGame();
        desktop.CloseGame();
        EXPECT_EQ(game.AwaitExit(), 0) << game.output;
        return game.output;
    }

    ~Keyring() override { EndSession(); }

    TempFolder folder;
    VirtualDesktop desktop;
    std::optional<ChildProcess> bus, daemon;
    std::string busVariable;
};

TEST_F(Keyring, TheUserKeySurvivesARestartAndIsNowhereInTheClear) {
    const std::string key = "key-that-must-stay-secret";
    services.Answer("/new_ukey", R"({"u_key": ")" + key + R"("})");
    StartSession();
    EXPECT_THAT(PlayUntil("ann", "A user key has been fetched"), Not(HasSubstr(key)));

    // The daemon's memory is gone now, so the key can only come from its files.
    StartSession();
    PlayUntil("ann", "The user key is present");
    // Another home folder on the same keyring must fetch a key of its own.
    PlayUntil("bob", "A user key has been fetched");

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_FALSE(Files::Read(entry).find(key) != std::string::npos) << entry;
    }
}

TEST_F(Keyring, OneThatHangsHoldsUpNeitherTheStartNorTheEnd) {
    StartSession();
    // Frozen, the daemon still owns its name, so requests to it hang instead of failing.
    daemon->Signal(SIGSTOP);
    EXPECT_THAT(PlayUntil("ann", "SeasonsApiSO complete!"), Not(HasSubstr("user key")));
    // A stopped process doesn't act on a request to terminate until it continues.
    daemon->Signal(SIGCONT);
}

}  // namespace
