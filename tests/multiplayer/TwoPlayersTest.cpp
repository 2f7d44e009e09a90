/*
 * Plays one shared race in two processes, with the same test body acting as host or guest
 * depending on its environment. The host publishes a map, starts the services, launches the guest
 * and meets it on the ferry. The guest then runs ahead to the finish and leaves, while the host
 * waits for its result and its report. The two sides keep step only by what each sees of the other
 * in the game, so a change to one side's steps may need a matching one on the other.
 */
#include "game/multiplayer/NetworkPlayerMp.h"
#include "support/ChildProcess.h"
#include "support/JoinTest.h"
#include "support/Runner.h"

using Kestro::Game::Multiplayer::NetworkPlayerMp;

namespace {

/// Two whole games in two processes, on stridefall-services in a third. The guest is this same test, started again
/// with the services' address and the room code in its environment.
class TwoPlayers : public JoinTest {
protected:
    void Install() override { InstallGame(url); }

    void Host() {
        const Services::StoredMap map = Publish("Crossing", Course().Width(3).Floor(3).Ferry().Floor(2).Finish());
        const std::string code = CodeOf(map);
        // The map was published through the fixture's own services. They stop before the child
        // process starts on the same data folder.
        services.Stop();
        ChildProcess server({BuildPath("stridefall-services"), "--data", services.folder.path});
        const std::string greeting = server.AwaitLine();
        url = greeting.substr(greeting.find("http://"));

        Join("Host", code);
        AwaitTraffic([&] { return TextOf("txtRoomCode") == "code: " + code; });
        ChildProcess guest({BuildPath("multiplayer-tests"), "--gtest_filter=TwoPlayers.*", "--gtest_brief=1"},
                           {"GUEST_OF=" + url, "GUEST_CODE=" + code});
        MeetOnTheFerry("Guest");
        Screenshot("two-players-ferry");

        AwaitTheKing();
        AwaitTraffic([&] { return !Other(); });
        std::string report;
        AwaitTraffic([&] {
            // Lines are gathered as they come, and a poll without a new line adds nothing.
            report += guest.TakeLine().value_or("");
            return report.find("PASSED") != report.npos;
        });
        EXPECT_EQ(guest.Stop(0), 0) << report;
        Shutdown();
    }

    void Guest(const std::string& code) {
        Join("Guest", code);
        MeetOnTheFerry("Host");
        AdvanceUntil([&] { return PlayerPosition().z > 7.2f; });
        Runner runner(*this);
        runner.Take({"walk", 0, 1, 9});
        runner.Take({"enter", 0, 1, 11});
        AwaitTheKing();
        EXPECT_EQ(TextOf("ScoreNick"), "Guest");
        Screenshot("two-players-finish");
    }

    std::string url;

private:
    static NetworkPlayerMp* Other() { return FindFirst<NetworkPlayerMp>(); }

    void Join(const std::string& nick, const std::string& code) {
        BootToMenu();
        Asset<PrefsSO>()->SetServerNick(nick);
        Dial(code);
        AwaitScene("GameScene");
    }

    void MeetOnTheFerry(const std::string& nick) {
        AwaitTraffic([&] { return Other() && Other()->txtNick->text == nick && Logged("ChatServer connected"); });
        Runner(*this).Take({"board", 0, 1, 3.5});

        bool heard = false;
        // Once heard, the greeting stays heard. It is looked for during the ride too, since the
        // other may speak before this side has finished waiting for him.
        const auto listen = [&] { return heard = heard || Sees(": Hello, " + Asset<PrefsSO>()->ServerNick()); };
        AwaitTraffic([&] {
            listen();
            return Other()->IsOnMovingPlatform() && glm::distance(Other()->Owner().Position(), PlayerPosition()) < 1.5f;
        });
        EXPECT_EQ(Other()->Owner().Parent(), Player().Parent());

        Tap(Key::T);
        Type("Hello, " + nick);
        Tap(Key::Enter);
        AwaitTraffic(listen);
    }

    void AwaitTheKing() {
        AwaitTraffic([&] {
            return Visible("KingCorner") && TextOf("KingCornerNick").starts_with("Guest [") &&
                   !FindAllNamed("ScoreNick", Among::All).empty();
        });
    }
};

TEST_F(TwoPlayers, MeetRideChatRaceAndPart) {
    // Only the started copy has this variable, so a guest never starts a guest of its own.
    const char* const invitedTo = std::getenv("GUEST_OF");
    if (!invitedTo) return Host();
    url = invitedTo;
    Guest(std::getenv("GUEST_CODE"));
}

}  // namespace
