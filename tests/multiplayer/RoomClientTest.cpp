/*
 * Checks the game's talk with the room server: what it sends and in which frame, what incoming
 * events change on screen, and how it copes with a server that restarts, hangs or sends it away.
 * Sent returns the names of the events since it was last called, so tests also call it just to
 * empty that record. LastSent and Payloads still find the contents of events that Sent has already
 * handed out. Steps and Advance move the game's clock, whereas Await waits for something to come
 * over the socket.
 */
#include "engine/core/SceneList.h"
#include "game/analytics/AnalyticsSO.h"
#include "game/multiplayer/RoomSocketProbe.h"
#include "game/startup/AuthSO.h"
#include "multiplayer/ScriptedRoom.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using RoomClient = ScriptedRoom;

// Keeps the order in which the object is walked, so a test can check the order of the members as
// well as their names.
std::vector<std::string> KeysOf(const Json& payload) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : payload.AsObject()) keys.push_back(key);
    return keys;
}

TEST_F(RoomClient, GreetsTheRoomAndGivesSignsOfLifeOnTime) {
    profile.facts = {.appVersion = "2.3", .operatingSystem = "OS 9", .installerName = "shop", .installMode = "Store"};
    profile.signIn = {.user = {"user-7", "Seven"}, .signedIn = true};
    BootToMenu();
    // Set after the boot but before the room is entered, because joinroom carries both values.
    Asset<AuthSO>()->platform = "playgames-new";
    Asset<AuthSO>()->playGamesAuth = "-";
    Preferences::SetString("userid", "u1");
    EnterRoom();
    EXPECT_THAT(Sent(), ElementsAre("joinroom"));
    Receive("register", R"({"id": "me"})");

    // Frames since the client was registered, at 60 a second: 900 is 15 seconds. The two repeats
    // lie 15 seconds apart, updateinfo at 900 and 1800, onlinecheck at 60 and 960.
    const std::pair<int, Names> timeline[] = {{6, {"savedata"}},     {60, {"onlinecheck"}},  {180, {"playerinfo"}},
                                              {900, {"updateinfo"}}, {960, {"onlinecheck"}}, {1800, {"updateinfo"}}};
    // Poses go out at a pace of their own and would blur the timeline.
    const auto sentBesidesPoses = [&] {
        Names names = Sent();
        std::erase(names, "move");
        return names;
    };
    int now = 0;
    for (const auto& [frame, expected] : timeline) {
        // Stops one frame short of the next entry. From 6 to 60 that is 60 - 6 - 1 = 53 steps in
        // which nothing may be sent, and the single step below must then send it.
        Step(frame - std::exchange(now, frame) - 1);
        EXPECT_THAT(sentBesidesPoses(), IsEmpty()) << "before frame " << frame;
        Step();
        EXPECT_EQ(sentBesidesPoses(), expected) << "in frame " << frame;
    }

    EXPECT_EQ(LastSent("joinroom"), R"({"room":"Tower","v":"2.3","c":1,"socialId":"user-7","platform":"playgames-new",)"
                                    R"("PlayGamesAuth":"-","installerName":"shop","installMode":"Store",)"
                                    R"("operatingSystem":"OS 9"})");
    // The deviceid here and the socialId above are both the id of the signed-in user, while userid
    // comes from the preferences.
    EXPECT_EQ(LastSent("savedata"), R"({"deviceid":"user-7","nick":"Tester","os":"OS 9","version":"2.3"})");
    EXPECT_EQ(LastSent("updateinfo"), R"({"v":"2.3","c":1})");
    EXPECT_EQ(LastSent("onlinecheck"),
              R"({"userid":"u1","url":"http://)" + room.Address() + R"(/socket.io/","map":"Tower","nick":"Tester"})");
    EXPECT_EQ(LastSent("playerinfo"), R"({"nick":"Tester","rank_str":"1","cape_str":"cape-",)"
                                      R"("playereffect_str":"playereffect-","rank_id":1,"score":0,"userid":"u1"})");
    // The first connection is made by polling.
    EXPECT_EQ(room.Payloads("$connected").front(), Json("polling"));
}

TEST_F(RoomClient, SendsThePoseTenTimesASecondWhileItChangesOrIsForced) {
    EnterRoom();
    // The first Sent throws away what came before, so only poses from the given time are counted.
    const auto posesIn = [&](Duration time) {
        Sent();
        Advance(time);
        return std::ranges::count(Sent(), "move");
    };
    // Poses flow for a while after entering, though no key is pressed. Ten a second make 20, and
    // once nothing changes they stop.
    EXPECT_EQ(posesIn(2s), 20);
    Advance(1s);
    EXPECT_EQ(posesIn(2s), 0);

    const Json pose = room.Payloads("move").back();
    EXPECT_THAT(KeysOf(pose), ElementsAre("x", "y", "z", "lx", "ly", "lz", "ry", "rw", "pr"));
    EXPECT_EQ(pose.At("x"), Json(0.001));
    // A player who stands on no platform names "-" as his parent.
    EXPECT_EQ(pose.At("pr"), Json("-"));

    Receive("register", R"({"id": "me"})");
    // Being registered forces a single pose out of a player who stands still.
    EXPECT_EQ(posesIn(1s), 1);

    // Word of a room change sends one pose at once and the player's labels within half a second,
    // then keeps poses coming for over two seconds even though he doesn't move.
    Receive("connectToRoom", R"({"room": "Tower"})");
    EXPECT_THAT(Sent(), ElementsAre("move"));
    Advance(0.5s);
    EXPECT_THAT(Sent(), Contains("playerinfo"));
    EXPECT_EQ(posesIn(2s), 20);
    Advance(1s);
    EXPECT_EQ(posesIn(1s), 0);

    Press(Key::W);
    // Gives the walk time to begin, so that the second counted next is all movement.
    Advance(0.2s);
    EXPECT_EQ(posesIn(1s), 10);
    // The last pose sent can be up to a tenth of a second old, hence the wide tolerance.
    EXPECT_NEAR(room.Payloads("move").back().At("z").AsDouble(), PlayerPosition().z, 1);
}

TEST_F(RoomClient, AFinishIsReportedInThreeEvents) {
    Asset<PrefsSO>()->SetSelectedFlag("TR");
    EnterRoom();
    Advance(1s);
    WalkToTheEnd();

    Names sent = Sent();
    // These two go out on their own schedule, so they are dropped to leave an order that can be
    // compared.
    std::erase_if(sent, [](const auto& name) { return name == "move" || name == "playerinfo"; });
    EXPECT_THAT(sent, ElementsAre("joinroom", "onlinecheck", "levelcomplete", "newscore", "chatking"));
    const Json result = room.Payloads("levelcomplete").back();
    const std::string clock = result.At("str_time").AsString();
    // Both levelcomplete and newscore begin with these members, so the text stays open at the end
    // and each check adds its own rest. The doubled braces are fmt's way to write single ones.
    const std::string head =
        fmt::format(R"({{"nick":"Tester [{0}]","score":0,"time":{1},"str_time":"{0}","str_nick":"Tester")", clock,
                    result.At("time").Text());
    EXPECT_TRUE(Sees(clock));
    // Skips the minutes and the colon: "00:08.250" is read as 8.25. This holds for runs that take
    // less than a minute.
    EXPECT_NEAR(result.At("time").AsDouble(), std::stod(clock.substr(3)), 0.002);
    EXPECT_EQ(LastSent("levelcomplete"), head + "}");
    EXPECT_EQ(LastSent("newscore"),
              fmt::format(R"({},"flag":"TR","guid":"{}","rank":"{}"}})", head, Asset<AnalyticsSO>()->GuidInstall(),
                          The<GameNetwork>().playerRanksSO->currentLevel));
    EXPECT_EQ(LastSent("chatking"), R"({"newking":"Tester"})");

    // A run this short is not reported at all, not even as a new king.
    The<GameNetwork>().SendLevelComplete("Tester", 0, 0.09s);
    EXPECT_THAT(Sent(), IsEmpty());

    The<GameNetwork>().SendLevelComplete("abcdefghijklmnopqrst", 0, 5s);
    Sent();
    // The nick in front of the clock is cut to 15 letters, ending in "o". Finding "nopqrst" shows
    // that the full nick is still sent elsewhere in the same event.
    EXPECT_THAT(LastSent("levelcomplete"), AllOf(HasSubstr(R"("abcdefghijklmno [)"), HasSubstr("nopqrst")));
    EXPECT_EQ(LastSent("chatking"), R"({"newking":"abcdefghijklmno"})");
}

TEST_F(RoomClient, ANewLevelAndClosedSettingsAreToldToTheRoom) {
    EnterRoom();
    Tap(Key::Escape);
    // The nick changes while the settings are open, and closing them with the second Escape sends
    // it to the room.
    Asset<PrefsSO>()->SetServerNick("Renamed");
    Tap(Key::Escape);
    Sent();
    EXPECT_THAT(LastSent("playerinfo"), HasSubstr("Renamed"));

    // Reaching a new level sends playerinfo by itself, with no settings opened or closed.
    The<GameNetwork>().playerRanksSO->LevelUpdate(100'000);
    Sent();
    EXPECT_GT(room.Payloads("playerinfo").back().At("rank_id").AsInt(), 1);
}

TEST_F(RoomClient, ShowsTheKingAndTheScores) {
    // A small window, so that anything that overlaps or gets clipped shows up in the checks below.
    window->size = {960, 540};
    EnterRoom();
    EXPECT_FALSE(Visible("KingBanner") || Visible("KingCorner"));

    Receive("levelcomplete", R"({"res": {"nick": "Ada", "time": 9.5, "score": 0}})");
    Advance(2s);
    // Bo's 8.25 beats the 9.5 of Ada, so he replaces her as king. His tag is shown as plain text
    // and the line feed as a space.
    Receive("levelcomplete", R"({"res": {"nick": "<b>Bo\n[00:08.250]", "time": 8.25, "score": 0}})");
    EXPECT_EQ(TextOf("KingBannerNick"), "<b>Bo [00:08.250]");
    Advance(1s);
    // A second after Bo's time, three after Ada's, the banner is gone and the corner alone still
    // names the king.
    EXPECT_FALSE(Visible("KingBanner"));
    EXPECT_EQ(TextOf("KingCornerNick"), "<b>Bo [00:08.250]");

    Receive("scores", R"({"scores": [{"flag": "TR", "nick": "Bo", "time": "00:08.250", "rank": "12"},)"
                      R"({"flag": "", "nick": "Ada", "time": "00:09.500", "rank": "3"}]})");
    WalkToTheEnd();
    EXPECT_THAT(Lines("ScoreNick"), ElementsAre("Bo", "Ada"));

    // Fifteen of the widest letter make the nick about as broad as it can get.
    Receive("levelcomplete", R"({"res": {"nick": "WWWWWWWWWWWWWWW [00:05.120]", "time": 5.12, "score": 0}})");
    Receive("chatinfo", R"({"info": "Two rows of chat stay clear of the window that shows a run and its times"})");
    Advance(0.3s);
    Screenshot("room-king");

    // The reigning king stays in sight beside the window, whatever his nick, and with every way to go on offered.
    // The buttons above him make room for the longest room code, and leave the clock alone.
    const auto bounds = [&](const char* name) { return Shown(name).Require<Widget>().Bounds(); };
    // Two widgets count as clear of each other when their rectangles share no area.
    const auto clearOfTheWindow = [&](const char* name) {
        return bounds(name).Intersection(Shown("EndOfRun").Child("Card").Require<Widget>().Bounds()).Empty();
    };
    // Waits a moment so that a change made just before has reached the layout, then checks the
    // corner, the row of buttons and clipped texts together.
    const auto kingInSight = [&] {
        Advance(0.3s);
        const Rect buttons = bounds("HudButtons");
        return clearOfTheWindow("KingCorner") && buttons.Intersection(bounds("Clock")).Empty() &&
               buttons.max.x <= bounds("CanvasHud").max.x && ClippedTexts().empty();
    };
    EXPECT_TRUE(kingInSight());
    EXPECT_TRUE(clearOfTheWindow("ChatLine"));
    Shown("txtRoomCode").Require<Text>().text = "code: 2147483647";
    EXPECT_TRUE(kingInSight());
    // Hidden buttons have to be looked up among all objects. Showing them makes the window taller,
    // and its lower edge must still stay on the screen.
    for (const char* name : {"btnNextLevel", "btnTryTwo", "btnSkipLevel"})
        FindAllNamed(name, Among::All)[0]->SetActive(true);
    Shown("btnTryAgain").SetActive(false);
    EXPECT_TRUE(kingInSight());
    EXPECT_GE(Shown("EndOfRun").Child("Card").Require<Widget>().Bounds().min.y, 0);
    Advance(3s);
    Screenshot("room-king-tall");
}

TEST_F(RoomClient, ANoticeLeadsBackToTheMenuAndOutOfTheRoom) {
    EnterRoom();
    // The server's short text is replaced by a fuller one, and the notice hides after its time of
    // 1 second.
    Receive("info", R"({"msg": "please login", "time": 1, "hide": true})");
    EXPECT_EQ(TextOf("ServerNoticeText"), "Please login to Google Play Game Services");
    Screenshot("room-notice");

    Advance(1s);
    EXPECT_FALSE(Visible("ServerNotice"));
    // The menu comes 3 seconds after the notice: 1 + 1.9 seconds still leave the game running, and
    // the last 0.1 ends it.
    Advance(1.9s);
    EXPECT_EQ(SceneList::ActiveName(), "GameScene");
    Advance(0.1s);
    EXPECT_EQ(SceneList::ActiveName(), "MenuScene");
    // Leaving the scene closes the socket, which the server has to notice.
    Await([&] { return room.Count("$disconnected") == 1; });
}

TEST_F(RoomClient, MalformedPayloadsAreLoggedAndSurvived) {
    EnterRoom();
    // A sound pose first, so that the end of the test can show that no bad one has moved him.
    ReceivePoses(R"("a": {"x": 1, "y": 1, "z": 4})");
    // Each payload has a member of the wrong kind, lacks one, or is no object at all.
    const std::pair<const char*, const char*> malformed[] = {
        {"register", "7"},
        {"register", R"({"id": 99})"},
        {"connectToRoom", R"({"room": null})"},
        {"leaveroom", R"({"id": 5})"},
        {"playersPos", R"({"res": []})"},
        {"playersPos", R"({"res": {"a": "here"}})"},
        {"playersPos", R"({"res": {"a": {"x": "1"}}})"},
        {"playersinfo", R"({"res": {"a": {"nick": 5}}})"},
        {"playersinfo", R"({"res": {"a": {"rank_id": "5"}}})"},
        {"playersinfo", R"({"res": {"a": {"score": "many"}}})"},
        {"playersinfo", R"({"res": {"a": {"rank_str": 3}}})"},
        {"levelcomplete", R"({"res": {"nick": "Ada", "time": "fast", "score": 0}})"},
        {"levelcomplete", R"({"res": {"nick": 5, "time": 9.5, "score": 0}})"},
        {"scores", R"({"scores": {}})"},
        {"info", R"({"msg": "bye", "time": 1, "hide": "yes"})"},
        {"info", R"({"msg": 5, "time": 1, "hide": true})"},
        {"chatinfo", "{}"},
        {"chatinfo", R"({"info": 5})"},
        {"chatinfo", R"({"info": null})"},
        {"chatmessage", R"({"msg": null, "nick": "Ada", "numb": "1"})"},
        {"chatmessage", R"({"msg": "hi", "nick": "Ada"})"},
        {"chatmessage", R"({"msg": "hi", "nick": "Ada", "numb": 1})"},
        {"chatking", R"({"newking": []})"},
        {"servertime", "{}"},
        {"trap", R"({"trapIdx": "one", "nick": "Ada"})"},
        {"trap", R"({"trapIdx": 1, "nick": 5})"},
    };
    for (const auto& [name, payload] : malformed) {
        // Poses that follow the last too closely are passed over unread, so the playersPos entries
        // need a pause between them for their errors to be logged.
        Advance(0.05s);
        const std::size_t before = UnexpectedErrors().size();
        Receive(name, payload);
        // Exactly one error each: none would mean that the payload was accepted, and two that it
        // was reported twice.
        EXPECT_EQ(UnexpectedErrors().size(), before + 1) << name << payload;
    }
    AllowError("JSON");

    Advance(4s);
    EXPECT_TRUE(Logged("Network OnTrap: ") && Logged("Network OnServerTime: "));
    EXPECT_FALSE(Visible("ChatLine") || Visible("KingCorner") || Visible("ServerNotice"));
    EXPECT_EQ(Shown("RemotePlayer").Position(), Vec3(1, 1, 4));
}

TEST_F(RoomClient, RejoinsAfterARestartWithoutDoublingTheRepeats) {
    EnterRoom();
    room.Kill();
    // The server is left down until the client has noticed, and then for another 20 seconds.
    Await([&] { return Logged("Error: "); });
    Advance(20s);
    room.Start();
    Await([&] { return room.Count("joinroom") == 2; });
    // Nothing but the two joins has arrived, so no poses or repeats were saved up while the server
    // was away.
    EXPECT_THAT(Sent(), ElementsAre("joinroom", "joinroom"));

    Advance(30s);
    // Thirty seconds hold two rounds of 15. Repeats left running from before the restart would
    // send each event more often.
    EXPECT_THAT(Sent(), ElementsAre("updateinfo", "onlinecheck", "updateinfo", "onlinecheck"));
}

TEST_F(RoomClient, StaysAwayOnceTheServerSaysSo) {
    EnterRoom();
    room.Emit("dc", Json::Members{});
    Await([&] { return room.Count("$disconnected") == 1; });
    // Unlike a lost connection, this event must not be followed by another try.
    EXPECT_FALSE(SocketIoClient::AnyOpen());

    WalkToTheEnd();
    EXPECT_TRUE(Won());
}

TEST_F(RoomClient, TheRunPlaysOnWhileTheServersHang) {
    // Frozen before the join, so the server gives no answer from the start. The room is joined by
    // hand because there is no greeting to wait for.
    room.Freeze();
    JoinSetup::Join({"eu1", "Tower", room.Address(), room.Address()});
    Enter(Course().Floor(12).Finish());

    // By the clock on the wall: any wait for a server would last 20 seconds.
    const auto start = std::chrono::steady_clock::now();
    Press(Key::W);
    Advance(5s);
    EXPECT_TRUE(Won());
    // Leaving is timed as well, since closing the sockets must not wait for the server either.
    Open("MenuScene");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
}

TEST_F(RoomClient, ALocalMapHasNoRoomButStillADeathFeed) {
    // The address of a room is known, yet playing a local map must open no socket to it.
    JoinSetup::Join({"eu1", "Tower", room.Address(), room.Address()});
    Play(Course().Floor(2).Lava(3));
    Advance(2s);
    EXPECT_FALSE(SocketIoClient::AnyOpen() || Visible("btnChat"));

    // The walk ends in the lava, and the player's own death is listed without a server to report
    // it.
    WalkToTheEnd();
    EXPECT_THAT(Lines("DeathNick"), ElementsAre("Tester"));
    Advance(3s);
    EXPECT_FALSE(Visible("DeathNick"));
}

TEST_F(RoomClient, TheProbeLogsAServersGreeting) {
    Stage([&] {
        Object::Create("Probe").Add<Kestro::Game::Multiplayer::RoomSocketProbe>().url = "http://" + room.Address();
    });
    // Events are sent once the probe has connected, as there would be no one to hear them earlier.
    Await([&] { return room.Count("$connected") == 1; });
    room.Emit("register", Json::Members{{"id", "p7"}});
    // An event may carry more than one argument, and the probe has to log both.
    room.SendRaw(R"(2["register2","first","second"])");
    room.DropClients();

    Await([&] { return Logged("Disconnected!"); });
    EXPECT_TRUE(Logged("id: p7") && Logged("first") && Logged("second"));
}

}  // namespace
