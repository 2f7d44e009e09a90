/*
 * Follows a room code through the game: dialled on the keypad, fetched again each minute, copied
 * as a link and offered when the window regains focus. The fixture publishes one map, and
 * EnterTower joins it and waits for its code. OpenLink and Refocus play the visit in a browser and
 * the return to the game, and work in that order. The scripted services keep a record of requests
 * and statistics, and a reply set with Answer or Fail has to be in place before the step that asks
 * for it.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/InviteUiSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/WebRequest.h"
#include "support/JoinTest.h"

using Kestro::SO::ChatServerSO;
using Kestro::SO::GameNetworkSO;
using testing::IsEmpty;

class Invitation : public JoinTest {
protected:
    // The code comes with a reply of its own after the join, so its text is the sign that the room
    // is fully entered.
    void EnterTower() {
        JoinAs("Tester", tower);
        AdvanceUntil([&] { return TextOf("txtRoomCode") == "code: " + CodeOf(tower); });
    }

    /// In a browser.
    void OpenLink(const std::string& link) {
        // The visit itself is what leaves the invitation with the service, so it has to be
        // answered before Refocus asks for one.
        Http::Send visit(Http::Get(link));
        AdvanceUntil([&] { return visit.Ready(); });
    }

    // Earlier checks stay on record, so the count is taken before the focus event and a further
    // one is waited for. The last step gives the reply a frame to reach the screen.
    void Refocus() {
        const std::size_t checks = services.Requests("/invite/check").size();
        Application::focusChanged->Raise(true);
        AdvanceUntil([&] { return services.Requests("/invite/check").size() > checks && Http::Idle(); });
        Step();
    }

    // The slash and the letter beyond ASCII put the name to the test wherever it goes into a URL,
    // a form or a room name.
    const Services::StoredMap tower = Publish("Tall Tower/塔", Course().Width(3).Floor(8).Finish());
};

TEST_F(Invitation, ACodeTypedInTheMenuLeadsIntoItsRoom) {
    BootToMenu();
    Click("btnMenuJoin");
    // Deleting from an empty entry does nothing, and the 0 is taken back by Backspace. Had either
    // left a trace, the code dialled next would be a different one.
    Click("btnKeyDel");
    Click("btnKey0");
    Tap(Key::Backspace);
    for (const char digit : CodeOf(tower)) Click(std::string("btnKey") + digit);
    EXPECT_EQ(TextOf("txtJoinStatus"), "ENTER ROOM ID");
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Screenshot("keypad");
    Click("btnKeyOk");
    AwaitScene("GameScene");

    EXPECT_EQ(GameStateSO::i->GameMode, GameMode::Normal);
    EXPECT_EQ(LastMapSO::i->LastMapId, tower.id);
    EXPECT_EQ(LastMapSO::i->LastMapNick, "Maker");
    EXPECT_EQ(GameNetworkSO::i->serverIpport, services.RoomAddress());
    EXPECT_EQ(ChatServerSO::i->serverRoom, "local-" + tower.name);
    const Services::Form event = services.Statistics("RoomConnected").at(0);
    EXPECT_EQ(event["map_roomid"], tower.name + "-" + CodeOf(tower));
    EXPECT_EQ(event["featured"], "2");
    EXPECT_EQ(event["GameMode"], "Normal");
}

TEST_F(Invitation, AFailedJoinSaysSoAndLeavesTheMapInPlayAlone) {
    const auto future = services.AddMap({.name = "Future", .version = "1.6.0"});
    const auto broken = services.AddMap({.name = "Broken", .file = "{"});
    EnterTower();
    // A successful join sets the mode to Normal, so Season shows whether a failed one has touched
    // it.
    GameStateSO::i->GameMode = GameMode::Season;
    const Ref<Object> player = Player();
    for (const char* error : {"room-not-found", "enter-a-room-code", "500", "size=99", "JSON"}) AllowError(error);

    // Dials a code, waits for the refusal and closes it, with Escape if the keypad is still open
    // and with Enter otherwise. Then it checks that the old player still exists and that mode,
    // map, room and code are as they were before.
    const auto expectRefusal = [&](const std::string& code, const std::string& text) {
        Dial(code);
        AdvanceUntil([&] { return Sees(text); });
        Screenshot("join-refused-" + text.substr(0, 4));
        Tap(Visible("JoinPanel") ? Key::Escape : Key::Enter);
        Step();

        EXPECT_TRUE(player && Cursor::IsCaptured()) << text;
        EXPECT_EQ(GameStateSO::i->GameMode, GameMode::Season) << text;
        EXPECT_EQ(LastMapSO::i->LastMapId, tower.id) << text;
        EXPECT_EQ(GameNetworkSO::i->serverRoom, tower.name) << text;
        EXPECT_EQ(Asset<InviteUiSO>()->roomcode, CodeOf(tower)) << text;
    };
    expectRefusal("", "ENTER A ROOM CODE");
    expectRefusal("12", "ROOM NOT FOUND");
    expectRefusal(CodeOf(broken), "Its file is damaged");
    expectRefusal(CodeOf(future), "(Your Version: 1.5.0 - Map Version: 1.6.0)");
    Advance(3s);
    EXPECT_FALSE(Visible("JoinVersionMessage"));
    // Season was set after EnterTower had made its report, so a refused join reporting that mode
    // would show here.
    EXPECT_EQ(services.Statistics("RoomConnected").back()["GameMode"], "Normal");

    // The service's own text is shown in capitals, with its tag as plain characters and the line
    // feed as a space.
    services.Answer("/room/", R"({"error": "<size=99>a&b\n"})");
    expectRefusal("1", "<SIZE=99>A&B ");
    services.Fail("/room/");
    expectRefusal("1", "NO CONNECTION");
}

TEST_F(Invitation, ClosingTheKeypadGivesTheJoinUp) {
    BootToMenu();
    Tap(Key::J);
    for (const char digit : CodeOf(tower)) Tap(DigitKey(digit - '0'));
    // Pressed and read at once, while the request is still on its way.
    Press(Key::Enter);
    ASSERT_EQ(TextOf("txtJoinStatus"), "CONNECTING...");
    Tap(Key::Escape);

    // The reply is let in before looking, since a join that had not been given up would open the
    // scene only after it.
    AdvanceUntil(Http::Idle);
    Advance(1s);
    EXPECT_FALSE(Visible("LoadingCover"));
    EXPECT_EQ(SceneList::ActiveName(), "MenuScene");
}

TEST_F(Invitation, TheCodeIsAskedForEveryMinuteAndIsZeroWhenTheReplyHasNone) {
    // Set before the join, because the first request for a code goes out with it.
    services.Answer("/code/", R"({"res":"busy"})");
    JoinAs("Tester", tower);
    AdvanceUntil([&] { return TextOf("txtRoomCode") == "code: 0"; });
    // The map's statistics wait for a code, and go out with this one.
    AdvanceUntil([&] { return Logged("MapEnter OK") && Logged("MapPlaying OK"); });
    EXPECT_EQ(services.Statistics("MapEnter").at(0)["map_roomid"], tower.name + "-0");
    EXPECT_EQ(services.Statistics("MapPlaying").at(0)["roomcode"], "0");

    // Long frames make the minutes cheap: 60 seconds take 300 steps instead of 3600.
    frameTime = 0.2;
    // A numeric id becomes the text "7". The null that follows has to bring back "0" and not leave
    // the old code standing.
    for (const auto& [reply, code] : {std::pair{R"({"doc":{"_id":7}})", std::string("7")}, {R"({"doc":null})", "0"}}) {
        services.Answer("/code/", reply);
        Advance(60s);
        AdvanceUntil([&, reply = reply] { return Logged(reply); }, 20s);
        EXPECT_EQ(TextOf("txtRoomCode"), "code: " + code);
    }
    // One request on entering and one for each of the two minutes.
    EXPECT_EQ(services.Requests("/code/").size(), 3u);
}

TEST_F(Invitation, SharingLeavesTheWindowOutOfThePictureAndCopiesALinkThatIsOfferedOnce) {
    EnterTower();
    Screenshot("room-code");
    WalkToTheEnd();
    Advance(0.5s);
    // This spot lies under the window at the end of the run. The same pixel of the shared picture
    // must have another colour, which shows that the window was left out.
    const Color withWindow = Screenshot("end-of-run-in-a-room").At(640, 560);
    Click("btnEndInvite");
    Step();

    const std::string link = services.Url() + "/invite/" + CodeOf(tower);
    EXPECT_EQ(window->Clipboard(), "You have been invited to a room. " + link + " Join Code: " + CodeOf(tower));
    const Path picture = platform.folders.temporary / "invite-stridefall.png";
    EXPECT_NE(Picture::Decode(Files::Read(picture)).At(640, 560), withWindow);
    EXPECT_TRUE(RunEnded());
    EXPECT_TRUE(Sees(picture));
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Screenshot("invitation-copied");
    AdvanceUntil([&] { return Logged("Invitefriend analytics sent"); });

    // The keypad takes the place of the window at the end of the run, and closing it brings the
    // window back.
    Tap(Key::J);
    EXPECT_FALSE(RunEnded());
    Tap(Key::Escape);
    EXPECT_TRUE(RunEnded());

    BootToMenu();
    OpenLink(link);
    Refocus();
    EXPECT_EQ(TextOf("txtInviteMap"), CodeOf(tower));
    Screenshot("invitation-offer");
    Click("btnInvitationCancel");
    // The invitation was offered once and turned down, so a second check finds nothing to offer.
    BootToMenu();
    Refocus();
    EXPECT_FALSE(Visible("InvitationPanel"));

    // Visiting the link again makes a new offer of it.
    OpenLink(link);
    Refocus();
    Click("btnInvitationConnect");
    AwaitScene("GameScene");
    EXPECT_EQ(LastMapSO::i->LastMapName, tower.name);
}

TEST_F(Invitation, ALocalMapHasNoCodeToShare) {
    EnterTower();
    Play(Course().Floor(3));
    Advance(2s);
    EXPECT_FALSE(Visible("txtRoomCode"));
    EXPECT_EQ(Asset<InviteUiSO>()->roomcode, "---");
    // The one request is from EnterTower. In the two seconds on the local map no other was made.
    EXPECT_EQ(services.Requests("/code/").size(), 1u);
}
