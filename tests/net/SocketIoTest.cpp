/*
 * Runs the Socket.IO client against a scripted server and checks that events arrive whole and in
 * order through upgrades, restarts, silences and malformed packets. The fixture opens a client
 * whose callbacks count connections and collect drops, errors and echoed payloads, and the tests
 * wait on these. Tests on `EachRoute` repeat for four ways of connecting, while those on `Sockets`
 * pick their own address. One test exercises the packet codec alone.
 */
#include <numeric>

#include "engine/net/SocketIoClient.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr SocketIoClient::Timing brisk{.firstDelay = 0.05, .longestDelay = 0.2, .closeTimeout = 20};

// The numbers from `begin` up to but not including `end`: CountTo(5, 3) gives 3 and 4.
std::vector<Json> CountTo(std::size_t end, std::size_t begin = 0) {
    std::vector<Json> numbers(end - begin);
    std::iota(numbers.begin(), numbers.end(), begin);
    return numbers;
}

class Sockets : public EngineTest {
protected:
    void Open(const std::string& url, SocketIoClient::Timing timing = brisk) {
        // Replaces an earlier client, if there is one, before the new one starts. The counters and
        // lists are not reset, so they add up over several calls.
        client.emplace(url, timing);
        client->onConnected.Add([this] { ++connections; });
        client->onDisconnected.Add([this](const std::string& reason) { drops.push_back(reason); });
        client->onError.Add([this](const std::string& error) { errors.push_back(error); });
        client->On("echo", [this](const Json& payload) { echoes.push_back(payload); });
    }

    void Await(const Condition& done) { AwaitTraffic(done, Clock::Stopped); }

    std::optional<SocketIoClient> client;
    int connections = 0;
    std::vector<std::string> drops, errors;
    std::vector<Json> echoes;
};

struct Route {
    const char* name;
    const char* scheme;
    const char* serverOptions;
    // Whether the server is expected to report a move from polling to WebSocket.
    bool upgrades;
};

class EachRoute : public Sockets, public testing::WithParamInterface<Route> {
protected:
    void Connect(std::string_view moreOptions = "{}") {
        Json options = Json::Parse(GetParam().serverOptions);
        const Json more = Json::Parse(moreOptions);
        // The test's own options go on top of those of the route.
        for (const auto& [key, value] : more.AsObject()) options.Set(key, value);
        server.emplace(options.Text());
        Open(fmt::format("{}://{}/socket.io/", GetParam().scheme, server->Address()));
        // The flag compares as 0 or 1, so a route that upgrades is waited for until it has done
        // so, and the others must show no upgrade.
        Await([&] { return connections == 1 && server->Count("$upgraded") == GetParam().upgrades; });
    }

    // A round trip shows that the connection works in both directions. It also serves after a
    // drop, as the event waits in the backlog until the client is back.
    void ExpectEcho() {
        echoes.clear();
        client->Emit("echo", "hello");
        Await([&] { return !echoes.empty(); });
    }

    std::optional<ScriptedServer> server;
};

INSTANTIATE_TEST_SUITE_P(, EachRoute,
                         testing::Values(Route{"Polling", "http", R"({"transports": ["polling"]})", false},
                                         Route{"Upgrade", "http", "{}", true},
                                         Route{"BlockedUpgrade", "http", R"({"blockUpgrades": true})", false},
                                         Route{"WebSocket", "ws", R"({"transports": ["websocket"]})", false}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EachRoute, CarriesAnyTextAndMoreThanOneBatchHolds) {
    Connect(R"({"maxHttpBufferSize": 250000})");
    // The \x1e is the character that separates packets in a polling body, so it has to travel
    // escaped.
    std::vector<Json> sent{Json::Members{{"z", "çğ 走れ 🏃 \"\x1e\n"}, {"a", 0.5}}};
    for (char letter = 'a'; letter < 'i'; ++letter) {
        std::string text(100'000, letter);
        // Each text is 100,002 bytes, as é takes two. Two fit into the 250,000 that the server
        // accepts at once but three do not, so the eight have to be spread over several batches.
        text += "é";
        sent.emplace_back(std::move(text));
    }

    for (const Json& payload : sent) client->Emit("echo", payload);

    Await([&] { return echoes.size() == sent.size(); });
    EXPECT_TRUE(echoes == sent);
    EXPECT_EQ(connections, 1);
}

TEST_P(EachRoute, AnswersPingsWhileNoFrameRuns) {
    Connect(R"({"pingInterval": 30})");
    while (server->Count("$pong") < 5) ASSERT_EQ(server->Count("$disconnected"), 0u);
    ExpectEcho();
    EXPECT_EQ(connections, 1);
}

TEST_P(EachRoute, WhatIsSentJustBeforeTheEndStillArrives) {
    Connect();
    for (const Json& number : CountTo(50)) client->Emit("last", number);
    // The client goes at once, with the events perhaps still queued. Its end has to let them out
    // first, all 50 and in order.
    client.reset();
    Launch();

    Await([&] { return server->Count("$disconnected") == 1; });
    EXPECT_TRUE(server->Payloads("last") == CountTo(50));
}

TEST_P(EachRoute, ComesBackAfterARestartWithABoundedBacklog) {
    Connect();
    // Added after the first connection, so it speaks only on the return. Its greeting must come
    // ahead of the backlog.
    client->onConnected.Add([&] { client->Emit("news", "greeting"); });
    server->Kill();
    // Waits for the drop and also for a failed attempt to return, so that all that follows is
    // queued while the server is down.
    Await([&] { return !drops.empty() && !errors.empty(); });
    for (const Json& number : CountTo(1000)) client->Emit("news", number);
    // A volatile event is not kept for later, so it is missing from what is expected below.
    client->EmitVolatile("news", "stale");

    server->Start();

    ExpectEcho();
    // The oldest events give way. With a limit of 100, say, the echo and the 99 numbers from 901
    // to 999 would remain.
    std::vector<Json> expected = CountTo(1000, 1000 - SocketIoClient::longestBacklog + 1);  // The echo took a place.
    expected.insert(expected.begin(), "greeting");
    Await([&] { return server->Count("news") >= expected.size(); });
    EXPECT_TRUE(server->Payloads("news") == expected);
}

TEST_P(EachRoute, RecoversFromAServerThatGoesSilent) {
    // The client allows the interval plus the timeout, 1.5 seconds in all, without a ping before
    // it takes the server for lost.
    Connect(R"({"pingInterval": 200, "pingTimeout": 1300})");
    server->Freeze();
    Await([&] { return !drops.empty(); });
    EXPECT_THAT(drops, ElementsAre("ping timeout"));

    server->Thaw();
    ExpectEcho();
}

TEST_P(EachRoute, ABinaryEventIsLoggedAndDropped) {
    Connect();
    server->EmitBytes("echo");
    // Waiting for a drop as well lets a lost connection fail the checks below instead of running
    // out the wait.
    Await([&] { return !errors.empty() || !drops.empty(); });
    ExpectEcho();
    EXPECT_TRUE(echoes == std::vector<Json>{"hello"});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("type")));
    EXPECT_THAT(drops, testing::IsEmpty());
    EXPECT_EQ(connections, 1);
}

TEST_F(Sockets, NothingIsLostOrReorderedAcrossTheUpgrade) {
    ScriptedServer server(R"({"stream": 1})");
    for (std::size_t round = 1; round <= 5; ++round) {
        std::vector<Json> counted;
        std::size_t sent = 0;
        echoes.clear();
        Open("http://" + server.Address());
        client->On("count", [&](const Json& number) { counted.push_back(number); });

        Await([&] {
            // One number goes out at each look while connected, so some are under way before,
            // during and after the upgrade.
            if (client->IsConnected()) client->Emit("echo", sent++);
            // The server outlives the clients, so its count of upgrades grows by one each round.
            return server.Count("$upgraded") == round && sent > 100 && counted.size() > 100;
        });
        Await([&] { return echoes.size() >= sent; });

        EXPECT_TRUE(echoes == CountTo(sent));
        EXPECT_TRUE(counted == CountTo(counted.size()));
    }
    EXPECT_THAT(drops, testing::IsEmpty());
}

TEST_F(Sockets, GivesUpOnAnAttemptThatHangsAndTriesAgain) {
    ScriptedServer server;
    server.Freeze();
    // A frozen server leaves the attempt hanging instead of refusing it, so only the connect
    // timeout can end it.
    Open("http://" + server.Address(), {.connectTimeout = 1, .firstDelay = 0.05});
    Await([&] { return !errors.empty(); });
    EXPECT_EQ(errors.front(), "timeout");

    server.Thaw();
    Await([&] { return connections == 1; });
}

TEST_F(Sockets, WaitsLongerAfterEachFailureUpToALimit) {
    const auto start = std::chrono::steady_clock::now();
    Open("ws://127.0.0.1:1", {.firstDelay = 0.02, .longestDelay = 0.08});
    Await([&] { return errors.size() >= 13; });  // Without the limit these would take over a minute.
    // Thirteen errors have twelve waits between them: 20 ms, 40 ms and then ten at the limit of 80
    // ms, 860 ms in all.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms + 40ms + 10 * 80ms);
}

TEST_F(Sockets, BadPacketsAndFailingHandlersCostOnlyThemselves) {
    ScriptedServer server;
    Open("ws://" + server.Address());
    client->On("boom", [](const Json&) { throw std::runtime_error("boom"); });
    AllowError("boom");
    Await([&] { return connections == 1; });

    for (const char* packet : {"9", "2", "2[]", "2[7]", "2[\"echo\",", "51-[\"echo\",{}]", "2-1[\"echo\",3]", "4 6"})
        server.SendRaw(packet);
    server.SendRaw(R"(2/other,["echo",1])");
    server.Emit("boom", {});
    // Type 2 with the acknowledgement id 12. It is still an ordinary event and must be delivered.
    server.SendRaw(R"(212["echo",2])");

    Await([&] { return !echoes.empty(); });
    EXPECT_TRUE(echoes == std::vector<Json>{2});
    // One for each packet in the list. The event for another namespace is passed over in silence,
    // and the failing handler is logged rather than reported here.
    EXPECT_EQ(errors.size(), 8u);
    EXPECT_EQ(connections, 1);
}

// Whatever the protocol does not allow is refused, so that nothing is read one way and written another.
TEST(Packets, WhatDecodesEncodesBackToTheSamePacket) {
    // The id 2147483647 is the largest accepted, and the first text refused below is one above it.
    for (const char* text :
         {"0", "0{}", R"(0/chat,{"sid":"a"})", "1", "1/chat,", R"(2["a"])", R"(2 ["a",1])", R"(2/chat,007["a",{}])",
          R"(22147483647["a"])", "3[]", "3/chat,12[1]", R"(4{"message":"Invalid namespace"})"}) {
        const SocketIo::Packet packet = SocketIo::Decode(text);
        // Packets are compared and not texts, since a space before the payload or an id such as
        // 007 may be written differently on the way back.
        EXPECT_TRUE(SocketIo::Decode(SocketIo::Encode(packet)) == packet) << text;
    }
    for (const char* text :
         {R"(22147483648["a"])", R"(299999999999999999999["a"])", R"(2-1["a"])", "3-1[]", "399999999999", "3 4", "3{}",
          "0 5", "0-5", "0[]", "1 5", "4", "4 6", R"(4"refused")", "4[]", R"(51-["a",{"_placeholder":true,"num":0}])",
          R"(2[7])", R"(21["\uDDDD"])", R"(2["chat","\uD83D"])"})
        EXPECT_THROW(SocketIo::Decode(text), PacketError) << text;
}

TEST_F(Sockets, AHandlerMayEndItsOwnClientForGood) {
    ScriptedServer server;
    Open("http://" + server.Address());
    // Destroys the client from within its own callback, so the client has to cope with being gone
    // when the handler returns.
    client->On("dc", [&](const Json&) { client.reset(); });
    Await([&] { return connections == 1; });

    server.Emit("dc", {});
    // Already on its way when the client ends, and must not be delivered any more.
    server.Emit("echo", 1);

    Await([&] { return server.Count("$disconnected") == 1; });
    EXPECT_THAT(echoes, testing::IsEmpty());
    EXPECT_FALSE(SocketIoClient::AnyOpen());
}

TEST_F(Sockets, AnAddressThatIsNoneIsAnError) {
    Open("http:///socket.io/");
    // The callbacks are attached only after the client is made, so the error has to wait for a
    // frame to be heard.
    Step();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("address")));
}

}  // namespace
