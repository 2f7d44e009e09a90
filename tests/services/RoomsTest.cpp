/*
 * Tests the room and chat servers from the client's side, with three kinds of client: socket.io's
 * own in a node process, WebSocket frames by hand, and the engine's. A test emits events as one
 * player and awaits what that player or another hears of it. Awaiting reads a client's events in
 * order and drops those that do not match, so the awaits of one client must follow the order in
 * which the server sends. The two tests with the largest crowds run the services as a process of
 * their own.
 */
#include <deque>
#include <set>

#include "engine/net/SocketIoClient.h"
#include "services/ServicesTest.h"

using testing::ElementsAre;

namespace {

/// The real socket.io-client.
class Puppet : public ChildProcess {
public:
    Puppet(const std::string& address, const std::string& transports)
        : ChildProcess({"node", BuildPath("node/puppet-client.js"), "http://" + address, transports}) {}

    // The payload goes in as it is, so it must be JSON already: a text needs its own quotes.
    void Emit(const std::string& event, const std::string& payload) {
        WriteLine(fmt::format(R"(["{}",{}])", event, payload));
    }

    /// The payload of the next such event that contains `text`.
    Json Await(const std::string& event, const std::string& text = "") {
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
            const std::string line = AwaitLine();
            const Json::Array packet = Json::Parse(line).AsArray();
            // Events that are passed over are recorded too, but their payloads are gone: a later
            // Await cannot give them.
            heard.push_back(packet[0].AsString());
            if (packet[0] == event && line.find(text) != line.npos) return packet[1];
        }
        throw std::runtime_error("No '" + event + "' came");
    }

    /// Gives its id.
    std::string Enter(const std::string& room) {
        // The id comes on connecting, before any room is joined. Waiting for connectToRoom makes
        // sure that the caller's next events come from a player inside the room.
        std::string id = Await("register").At("id").AsString();
        Emit("joinroom", Json(Json::Members{{"room", room}}).Text());
        Await("connectToRoom");
        return id;
    }

    /// What the game sends at the finish.
    void Finish(const std::string& nick, int seconds) {
        // Finish("Ann", 20) sends the nick "Ann [20]" and the str_nick "Ann", so the nick in a
        // later announcement tells which finish caused it. The claim to the crown below follows
        // every finish, even a slower one.
        Emit(
            "newscore",
            fmt::format(
                R"({{"nick":"{0} [{1}]","time":{1},"str_time":"{1}","str_nick":"{0}","flag":"tr","guid":"{0}","rank":"4"}})",
                nick, seconds));
        Emit("chatking", fmt::format(R"({{"newking":"{}"}})", nick));
    }

    std::vector<std::string> heard;
};

/// A player by hand in the room Tower, under the id that the room gave it.
struct RawSocket : WebSocketByHand {
    // Each ReadUntil leaves the stream just behind its text, so these steps must keep the order of
    // the server's answers. The id is read together with its closing quote, which pop_back drops.
    explicit RawSocket(const std::string& address) : WebSocketByHand(address) {
        ReadUntil("maxPayload");
        Say("40");
        Say(R"(42["joinroom",{"room":"Tower"}])");
        ReadUntil(R"("register",{"id":")");
        id = ReadUntil("\"");
        id.pop_back();
        ReadUntil("connectToRoom");
    }

    std::string id;
};

// Processor time that the process has used so far; the difference of two calls tells what a
// stretch of work cost.
double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
}

}  // namespace

class Rooms : public ServicesTest {
protected:
    /// Serves the map "Crowded" from `program`, and gives the address of its room.
    std::string CrowdedRoom(const ServicesProgram& program) {
        // Upload and Get go to `url`, so it has to point to the program first; otherwise the map
        // would land in the fixture's own services.
        url = program.url;
        Upload("Crowded");
        return Get("/match/Crowded").At("result").At("ipport").AsString();
    }
};
class RoomsOver : public Rooms, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Transports, RoomsOver, testing::Values("polling", "polling,websocket", "websocket"));

TEST_P(RoomsOver, ANewcomerMeetsAPlayerWhoStandsStill) {
    services.AddMap({.name = "Tower"});
    Puppet ann(services.RoomAddress(), GetParam()), bo(services.RoomAddress(), GetParam());
    const std::string annsId = ann.Enter("Tower");
    ann.Emit("playerinfo", R"({"nick":"Änn 塔","rank_str":"7","rank_id":7})");
    ann.Emit("move", R"({"x":1.5,"y":2,"z":3,"pr":"-","made up":1})");
    ann.Emit("chatmessage", R"({"msg":"anyone?","nick":"Ann"})");
    // The message was sent last, so once it is back, the room has also taken in ann's nick and
    // pose before bo enters.
    ann.Await("chatmessage");

    bo.Enter("Tower");
    EXPECT_EQ(bo.Await("playersPos").At("res").At(annsId).Text(), R"({"x":1.5,"y":2,"z":3,"pr":"-"})");
    EXPECT_THAT(bo.heard, testing::Not(testing::Contains("playersinfo"))) << "Labels before a pose would be lost";
    EXPECT_EQ(bo.Await("playersinfo").At("res").At(annsId).At("nick"), "Änn 塔");
    EXPECT_THAT(Listed("new", "online"), ElementsAre("2"));
    // The upgrade may have passed during the awaits above, and waiting for a second one would
    // fail.
    if (GetParam() == std::string("polling,websocket") && !std::ranges::count(bo.heard, "upgraded"))
        bo.Await("upgraded");

    ann.Emit("", "{}");  // Unknown events are let pass.
    ann.Emit("move", R"({"x":"far"})");
    ann.Await("disconnect");
    EXPECT_EQ(bo.Await("leaveroom").At("id"), annsId);
    EXPECT_THAT(Listed("new", "online"), ElementsAre("1"));
}

TEST_F(Rooms, OnlyTheBestTimeIsCrownedAndBestTimesSurviveARestart) {
    Puppet player(services.RoomAddress(), "websocket");
    player.Enter("Tower");
    player.Finish("Ann", 20);
    EXPECT_EQ(player.Await("levelcomplete").At("res").At("nick"), "Ann [20]");
    EXPECT_EQ(player.Await("chatking").At("newking"), "Ann");

    player.heard.clear();
    player.Finish("Ann", 25);
    player.Finish("Cy", 30);
    player.Finish("Bo", 9);
    EXPECT_EQ(player.Await("chatking").At("newking"), "Bo");
    // Counted since the list was cleared: 25 and 30 do not beat Ann's 20 and bring only the
    // scores, while Bo's 9 also brings levelcomplete and the crown.
    EXPECT_THAT(player.heard, ElementsAre("scores", "scores", "levelcomplete", "scores", "chatking"));

    services.Start();
    Puppet later(services.RoomAddress(), "websocket");
    later.Enter("Tower");
    const Json scores = later.Await("scores").At("scores");
    EXPECT_THAT(Column(scores, "nick"), ElementsAre("Bo", "Ann", "Cy"));
    EXPECT_EQ(scores.AsArray().at(1).Text(), R"({"flag":"tr","nick":"Ann","time":"20","rank":"4"})");
}

TEST_F(Rooms, ChatStaysInItsRoom) {
    Puppet ann(services.ChatAddress(), "websocket"), bo(services.ChatAddress(), "websocket"),
        cy(services.ChatAddress(), "websocket");
    // Returns only when the speaker has heard the message, so several speakers reach the server
    // one after the other.
    const auto say = [](Puppet& speaker, const std::string& room, const std::string& text) {
        speaker.Emit("joinchat", R"({"chatroom":")" + room + R"("})");
        speaker.Emit("chatmessage", R"({"nick":"Me","msg":")" + text + R"("})");
        return speaker.Await("chatmessage");
    };
    EXPECT_EQ(say(ann, "local-Tower", "hello").At("numb"), "1");
    say(cy, "local-Cave", "elsewhere");
    say(bo, "local-Tower", "günaydın\\n" + std::string(100'000, '!'));

    // Ann's own "hello" was used up in `say`. Had the Cave's message reached her, it would come
    // here, ahead of bo's.
    const Json line = ann.Await("chatmessage");
    // The line break becomes a space, and the message is cut to 80 characters, not bytes:
    // "günaydın " has 9, which leaves 71.
    EXPECT_EQ(line.At("msg"), "günaydın " + std::string(71, '!'));
    EXPECT_EQ(line.At("numb"), "2");
}

TEST_F(Rooms, ABadPacketCostsOnlyItsSendersConnection) {
    Puppet bystander(services.RoomAddress(), "websocket");
    bystander.Enter("Tower");
    // The packets fail at different depths: an unknown packet type, broken JSON, JSON of the wrong
    // shape, a second entry to the namespace, bad fields, and bytes that are not UTF-8.
    for (const char* packet : {"", "9", "4", "42[", "42{}", "42[7]", "40", R"(42/admin,["move",{}])", R"(42["move",3])",
                               R"(42["joinroom",{"room":""}])", R"(42["newscore",{"time":1}])",
                               R"(42["chatmessage",{"msg":null,"nick":"x"}])", "42[\"\xFF\"]"}) {
        SCOPED_TRACE(packet);
        // Each packet needs a new player, for the one before has been thrown out.
        std::optional<RawSocket> sender(services.RoomAddress());
        sender->Say(packet);
        sender->ReadUntil("\x88\x02");  // The closing frame.
        const std::string id = sender->id;
        sender.reset();
        bystander.Await("leaveroom", id);
    }
    EXPECT_THAT(bystander.heard, testing::Not(testing::Contains("disconnect")));
}

TEST_F(Rooms, AClientMayLeaveTheNamespaceAndIsToldThatThereIsNoOther) {
    Puppet bystander(services.RoomAddress(), "websocket");
    bystander.Enter("Tower");
    Puppet lost(services.RoomAddress() + "/admin", "polling");
    EXPECT_EQ(lost.Await("connect_error").At("message"), "Invalid namespace");

    RawSocket player(services.RoomAddress());
    player.Say("40/admin,");
    EXPECT_THAT(player.ReadUntil("namespace\"}"), testing::EndsWith(R"(44/admin,{"message":"Invalid namespace"})"));
    // "41" leaves the namespace but not the connection: the others see the player go, and the same
    // socket may enter again with "40".
    player.Say("41");
    bystander.Await("leaveroom", player.id);
    player.Say("40");
    player.Say(R"(42["joinroom",{"room":"Tower"}])");
    EXPECT_THAT(player.ReadUntil("connectToRoom"), testing::EndsWith("connectToRoom"));
}

TEST_F(Rooms, APollingSessionEndsAsTheProtocolSays) {
    const std::string polling = "http://" + services.RoomAddress() + "/socket.io/?EIO=4&transport=polling";
    const auto open = [&] {
        // The handshake is an open packet: its type "0" comes first, then the JSON with the
        // session's id.
        const std::string handshake = Fetch(Http::Get(polling)).body.substr(1);
        return polling + "&sid=" + Json::Parse(handshake).At("sid").AsString();
    };
    const auto await = [](Http::Send& send) {
        while (!send.Ready()) std::this_thread::sleep_for(1ms);
        const Http::Response response = send.await_resume();
        return fmt::format("{} {}", response.status, response.body);
    };

    // A client that says goodbye gets its waiting poll back with nothing in it.
    const std::string leaving = open();
    Http::Send poll(Http::Get(leaving));
    std::this_thread::sleep_for(200ms);  // For the poll to be waiting.
    Http::Request goodbye = Http::Post(leaving, {});
    goodbye.contentType = "text/plain;charset=UTF-8";
    // Packet "1" closes the session; the "6" that answers the poll is a packet that does nothing.
    goodbye.body = "1";
    EXPECT_EQ(Fetch(goodbye).body, "ok");
    EXPECT_EQ(await(poll), "200 6");
    EXPECT_EQ(Fetch(Http::Get(leaving)).status, 400);

    // Two polls at once end the session: one gets a 400, the other the close.
    const std::string doubled = open();
    Http::Send first(Http::Get(doubled)), second(Http::Get(doubled));
    // Which poll reaches the server first is open, so either may get the 400. The other gets "1",
    // the close packet.
    EXPECT_THAT((std::vector{await(first), await(second)}),
                testing::UnorderedElementsAre("200 1", testing::StartsWith("400 ")));
    EXPECT_EQ(Fetch(Http::Get(doubled)).status, 400);
}

TEST_F(Rooms, AClientThatStopsReadingIsDroppedAndHoldsNobodyUp) {
    Puppet reader(services.RoomAddress(), "websocket");
    reader.Enter("Tower");
    RawSocket deaf(services.RoomAddress());

    // Each finish sends everyone the scores, which are made so large that a few fill every buffer on the way.
    services.store.AddTime("Tower", "x", 1, {.nick = std::string(900'000, 'x')});
    // Sixteen times some 900 kB makes over 14 MB for the deaf player, who reads nothing. Awaiting
    // the scores in each turn shows that the reader still gets its own.
    for (int i = 0; i < 16; ++i) {
        reader.Finish("Ann", 20);
        reader.Await("scores");
    }
    // Only two players are in the room, so a leaveroom heard during the loop was already about the
    // deaf one.
    if (!std::ranges::count(reader.heard, "leaveroom")) reader.Await("leaveroom", deaf.id);
    reader.Emit("chatmessage", R"({"msg":"still here","nick":"Ann"})");
    reader.Await("chatmessage", "still here");
}

TEST_F(Rooms, FiftyPlayersAllSeeEachOtherMove) {
    constexpr std::size_t players = 50;
    const TempFolder data;
    ServicesProgram program({"--data", data.path});
    const std::string address = CrowdedRoom(program);

    constexpr int lastPose = 20;
    std::deque<SocketIoClient> clients;
    // Has its full size from the start, for each callback keeps a reference to one of the sets.
    std::vector<std::set<std::string>> seenAtTheEnd(players);
    for (auto& seen : seenAtTheEnd) {
        SocketIoClient& client = clients.emplace_back("http://" + address + "/socket.io/");
        client.Emit("joinroom", Json::Members{{"room", "Crowded"}});
        client.On("playersPos", [&seen](const Json& payload) {
            // A pose counts only at the last step, x = 20, so a full set means that this client
            // got the final pose of all 50 players, its own included.
            for (const auto& [id, pose] : payload.At("res").AsObject())
                if (pose.At("x") == lastPose) seen.insert(id);
        });
    }
    AwaitTraffic([&] { return std::ranges::all_of(clients, &SocketIoClient::IsConnected); });

    const auto start = std::chrono::steady_clock::now();
    const double cpuAtStart = CpuSeconds(program.Id());
    for (int x = 1; x <= lastPose; ++x) {
        const float v = x * 1.2345f;
        for (SocketIoClient& client : clients)
            client.Emit(
                "move",
                Json::Members{
                    {"x", x}, {"y", v}, {"z", v}, {"lx", v}, {"ly", v}, {"lz", v}, {"ry", v}, {"rw", v}, {"pr", "-"}});
        // Steps end at fixed times counted from the start, so a slow one does not push back the
        // rest: 20 steps take two seconds.
        std::this_thread::sleep_until(start + x * 100ms);
    }
    fmt::print("The services used {:.1f}% of a core\n", 100 * (CpuSeconds(program.Id()) - cpuAtStart) /
                                                            Duration(std::chrono::steady_clock::now() - start).count());

    AwaitTraffic(
        [&] { return std::ranges::all_of(seenAtTheEnd, [](const auto& seen) { return seen.size() == players; }); });
}

TEST_F(Rooms, TwoHundredPlayersFromOneAddressShareARoom) {
    constexpr std::size_t players = 200;
    const TempFolder data;
    ServicesProgram program({"--data", data.path});
    const std::string address = CrowdedRoom(program);

    std::deque<SocketIoClient> clients;
    std::vector<std::set<std::string>> seen(players);
    for (std::size_t i = 0; i < players; ++i) {
        SocketIoClient& client = clients.emplace_back("http://" + address + "/socket.io/");
        client.Emit("joinroom", Json::Members{{"room", "Crowded"}});
        client.Emit("move", Json::Members{{"x", static_cast<int>(i)}, {"y", 1}, {"z", 2}, {"pr", "-"}});
        client.On("playersPos", [&seen = seen[i]](const Json& payload) {
            for (const auto& [id, pose] : payload.At("res").AsObject()) seen.insert(id);
        });
    }

    // The room sends every pose now and then, also of those who stand still.
    AwaitTraffic([&] { return std::ranges::all_of(seen, [](const auto& ids) { return ids.size() == players; }); });
    // All 200 come from the loopback address, so a limit per address that dropped some of them
    // would show here.
    EXPECT_TRUE(std::ranges::all_of(clients, &SocketIoClient::IsConnected));
}
