#include <sys/resource.h>

#include <atomic>

#include "engine/net/Http.h"
#include "engine/net/SocketIoClient.h"
#include "robustness/Mutations.h"
#include "robustness/Samples.h"
#include "services/ServicesTest.h"
#include "support/TestServices.h"

namespace {

/// A WebSocket to the room server by hand, so that it can say anything at all.
class HostileSocket : WebSocketByHand {
public:
    explicit HostileSocket(const std::string& address) : WebSocketByHand(address) {
        ReadUntil("\r\n\r\n");
        if (!Hears("maxPayload")) throw std::runtime_error("No handshake");
        Say("40");
        Say(R"(42["joinroom",{"room":"Tower"}])");
        if (!Hears("connectToRoom")) throw std::runtime_error("Not let in");
    }

    using WebSocketByHand::Say;

    /// Whether `text` comes in a frame before the server says goodbye, hangs up, or falls silent for five seconds.
    bool Hears(std::string_view text) {
        for (std::string frame; (frame = NextFrame()).size() > 0 && frame[0] == '\x81';)
            if (frame.find(text) != frame.npos) return true;
        return false;
    }

private:
    /// The server's next frame, whole, with its first byte; empty if none comes.
    std::string NextFrame() {
        for (;;) {
            if (received.size() >= 2) {
                std::size_t length = received[1] & 0x7F, header = 2;
                const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
                if (extra) length = 0;
                for (int i = 0; i < extra && received.size() >= header + extra; ++i)
                    length = length << 8 | static_cast<unsigned char>(received[2 + i]);
                header += extra;
                if (received.size() >= header + length) {
                    std::string frame = received.substr(0, 1) + received.substr(header, length);
                    received.erase(0, header + length);
                    return frame;
                }
            }
            const std::string more = Readable(5s) ? ReadSome() : "";
            if (more.empty()) return {};
            received += more;
        }
    }

    std::string received;
};

/// One request over a connection of its own, whose answer is read until the server hangs up. Gives its status line,
/// or "held open" when the server keeps the connection for over five seconds after the client has ended its side.
std::string Ask(const std::string& url, std::string_view request) {
    RawConnection connection(url);
    connection.Write(request);
    connection.EndWriting();  // So that a request that promises more than it holds ends here.
    std::string answer;
    while (connection.Readable(5s)) {
        const std::string more = connection.ReadSome();
        if (more.empty()) return answer.substr(0, answer.find("\r\n"));
        answer += more;
    }
    return "held open";
}

/// Connections from an address of their own on loopback, each of which sends the start of a request and no more.
class HalfSentRequests {
public:
    HalfSentRequests(int port, int count) {
        const sockaddr_in from{AF_INET, 0, {inet_addr("127.0.0.3")}},
            to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        for (int i = 0; i < count; ++i) {
            const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (handle < 0) throw std::runtime_error("Out of descriptors");
            handles.push_back(handle);
            bind(handle, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        // Those that the server does not take wait in its queue, or for a place in it, and say nothing.
        for (std::size_t i = 0; i < handles.size(); ++i) {
            pollfd watch{handles[i], POLLOUT, 0};
            if (poll(&watch, 1, i == 0 ? 1000 : 0) == 1 && !(watch.revents & (POLLERR | POLLHUP)))
                send(handles[i], begun.data(), begun.size(), MSG_NOSIGNAL);
        }
    }
    ~HalfSentRequests() {
        for (const int handle : handles) close(handle);
    }
    HalfSentRequests(const HalfSentRequests&) = delete;

    /// How many the server has not hung up on.
    int Open() const {
        std::vector<pollfd> watches;
        for (const int handle : handles) watches.push_back({handle, POLLIN, 0});
        poll(watches.data(), watches.size(), 0);
        return static_cast<int>(std::ranges::count(watches, 0, &pollfd::revents));
    }

private:
    static constexpr std::string_view begun = "GET /check HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::vector<int> handles;
};

/// Polling handshakes over one kept connection from an address of its own on loopback, as fast as the server answers
/// them. None of them is ever polled, so the server keeps each session until it gives up on its silence.
class HandshakeFlood {
public:
    explicit HandshakeFlood(const std::string& address) : thread([this, address] { Run(address); }) {}
    ~HandshakeFlood() {
        stop = true;
        thread.join();
    }
    HandshakeFlood(const HandshakeFlood&) = delete;

    std::atomic<int> opened = 0, refused = 0;

private:
    void Run(const std::string& address) {
        constexpr int batch = 50;
        std::string requests;
        for (int i = 0; i < batch; ++i)
            requests += "GET /socket.io/?EIO=4&transport=polling HTTP/1.1\r\nHost: x\r\n\r\n";
        RawConnection connection(address, "127.0.0.2");
        std::string received;
        while (!stop) {
            connection.Write(requests);
            for (int answered = 0; answered < batch; ++answered) {
                std::size_t status;
                while ((status = received.find("HTTP/1.1 ")) == received.npos || received.size() < status + 12) {
                    const std::string more = connection.ReadSome();
                    if (more.empty()) return;
                    received += more;
                }
                ++(received.compare(status + 9, 3, "200") == 0 ? opened : refused);
                received.erase(0, status + 12);
            }
        }
    }

    std::atomic<bool> stop = false;
    std::thread thread;
};

/// When, on `clock`, the server ends what `connection` holds: `goodbye` comes, or it hangs up. Infinite when nothing
/// has come for three seconds.
double EndedAt(RawConnection& connection, std::string_view goodbye, const Stopwatch& clock) {
    std::string received;
    while (connection.Readable(3s)) {
        const std::string more = connection.ReadSome();
        if (more.empty() || (received += more).find(goodbye) != received.npos) return clock.Seconds();
    }
    return INFINITY;
}

}  // namespace

TEST(HostileClients, DamagedRequestsGetAnAnswerOrAClosedConnectionAndNothingElse) {
    TestServices services;
    const Services::StoredMap map = services.AddMap({.name = "Tower"});
    const std::string head = "Host: 127.0.0.1\r\nConnection: close\r\n";
    const std::string form = "nick=Ann&mapname=Tower&mapid=" + map.id + "&type=king&time=12&len=3&distance=9";
    Mutator mutator({
        "GET /maps/new/0?limit=10 HTTP/1.1\r\n" + head + "\r\n",
        "GET /match/Tower HTTP/1.1\r\n" + head + "\r\n",
        "GET /files/" + map.id + ".json HTTP/1.1\r\n" + head + "Range: bytes=0-10\r\n\r\n",
        "GET /invite/123456 HTTP/1.1\r\nHost: [::1]:4000\r\nX-Forwarded-For: 10.0.0.1\r\n\r\n",
        fmt::format("POST /map/Tower%2F2 HTTP/1.1\r\n{}Content-Type: multipart/form-data; boundary=b\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    head, uploadForm.size(), uploadForm),
        fmt::format("POST /ghosts/ HTTP/1.1\r\n{}Content-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    head, form.size(), form),
        fmt::format("POST /newstat HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head,
                    form.size(), form),
        "GET /socket.io/?EIO=4&transport=polling HTTP/1.1\r\n" + head + "\r\n",
    });

    const std::string cutShort[]{
        "GET /che",
        "POST /ghosts/ HTTP/1.1\r\n" + head + "Content-Length: 88\r\n\r\n" + form.substr(0, 20),
        "POST /newstat HTTP/1.1\r\n" + head + "Transfer-Encoding: chunked\r\n\r\n58\r\nnick=Ann",
    };
    for (const std::string& request : cutShort)
        EXPECT_EQ(Ask(services.Url(), request), "HTTP/1.1 400 Bad Request") << request;

    const Stopwatch clock;
    std::map<std::string, int> statuses;
    int sent = 0;
    for (; sent < Mutator::Count(400); ++sent) ++statuses[Ask(services.Url(), mutator.Next()).substr(0, 12)];
    std::string seen;
    for (const auto& [status, count] : statuses) seen += fmt::format(" {} \"{}\",", count, status);
    fmt::print("{} damaged requests in {:.1f} s, answered:{}\n", sent, clock.Seconds(), seen);

    EXPECT_FALSE(statuses.contains("held open"));
    EXPECT_THAT(Fetch(services.Url() + "/match/Tower"), testing::HasSubstr("ipport"));
}

TEST(HostileClients, DamagedPacketsCostTheRoomServerNoMoreThanTheirSendersConnection) {
    TestServices services;
    services.AddMap({.name = "Tower"});
    Mutator mutator({
        R"(42["joinroom",{"room":"Tower","v":"1.5.0","c":"x","socialId":"s","platform":"LinuxPlayer"}])",
        R"(42["move",{"x":1.5,"y":2,"z":3,"lx":0,"ly":0,"lz":0,"ry":0.5,"rw":0.8,"pr":"-"}])",
        R"(42["playerinfo",{"nick":"Ann","rank_str":"7","rank_id":7,"score":0,"userid":"u"}])",
        R"(42["newscore",{"nick":"Ann [12]","time":12,"str_time":"12","str_nick":"Ann","flag":"tr","guid":"g","rank":"4"}])",
        R"(42["chatking",{"newking":"Ann"}])",
        R"(42["chatmessage",{"msg":"hello","nick":"Ann"}])",
        R"(42["levelcomplete",{"nick":"Ann","score":3,"time":12}])",
        R"(42["savedata",{"deviceid":"d","nick":"Ann","os":"Linux","version":"1.5.0"}])",
        "2",
        "3",
    });

    const Stopwatch clock;
    int sent = 0, dropped = 0;
    std::optional<HostileSocket> sender(std::in_place, services.RoomAddress());
    for (; sent < Mutator::Count(400); ++sent) {
        sender->Say(mutator.Next());
        // A mark that the server sends back to the whole room, the sender too, unless it has been sent away.
        const std::string mark = fmt::format("mark {}", sent);
        sender->Say(fmt::format(R"(42["chatmessage",{{"msg":"{}","nick":"Ann"}}])", mark));
        if (!sender->Hears(mark)) {
            ++dropped;
            sender.emplace(services.RoomAddress());
        }
    }
    fmt::print("{} damaged packets in {:.1f} s; {} cost their sender the connection\n", sent, clock.Seconds(), dropped);

    HostileSocket bystander(services.RoomAddress());
    bystander.Say(R"(42["chatmessage",{"msg":"still here","nick":"Bo"}])");
    EXPECT_TRUE(bystander.Hears("still here"));
    EXPECT_THAT(Fetch(services.Url() + "/check"), testing::HasSubstr("urlMapsBase"));
}

class Flooded : public ServicesTest {};

TEST_F(Flooded, HalfSentRequestsFromOneAddressKeepNobodyElseWaiting) {
    // More than the services have descriptors, and more than they let one address hold.
    constexpr int servicesDescriptors = 4096;
    constexpr int flood = 5000;
    rlimit ours{};
    getrlimit(RLIMIT_NOFILE, &ours);
    const rlimit roomy{std::max(ours.rlim_cur, std::min<rlim_t>(ours.rlim_max, 3 * flood)), ours.rlim_max};
    ASSERT_GE(roomy.rlim_cur, 2u * flood) << "This test needs more descriptors";
    setrlimit(RLIMIT_NOFILE, &roomy);

    const TempFolder data;
    const ServicesProgram program({"--data", data.path}, "", servicesDescriptors);
    url = program.url;
    Upload("Tower");
    const std::string room = Get("/match/Tower").At("result").At("ipport").AsString();

    {
        const HalfSentRequests requests(std::stoi(url.substr(url.rfind(':') + 1)), flood);
        const auto timed = [](auto&& work) {
            const Stopwatch clock;
            work();
            return clock.Seconds();
        };

        SocketIoClient player("http://" + room + "/socket.io/");
        bool inRoom = false;
        player.On("connectToRoom", [&](const Json&) { inRoom = true; });
        player.Emit("joinroom", Json::Members{{"room", "Tower"}});
        const int heldAtFirst = requests.Open();
        const double joining = timed([&] { AwaitTraffic([&] { return inRoom; }); });
        EXPECT_LT(joining, 1.0);

        // Until the server has hung up on every one of them, which it does a few seconds after each came.
        double slowest = 0;
        const Stopwatch clock;
        while (requests.Open() > 0 && clock.Seconds() < 15) {
            slowest =
                std::max(slowest, timed([&] { EXPECT_THAT(Get("/check").Text(), testing::HasSubstr("urlMapsBase")); }));
            std::this_thread::sleep_for(500ms);
        }
        fmt::print(
            "{} half-sent requests, {} still open at first, all cut after {:.1f} s; joined a room "
            "in {:.3f} s, the slowest /check took {:.3f} s\n",
            flood, heldAtFirst, clock.Seconds(), joining, slowest);
        EXPECT_LT(slowest, 1.0);
        EXPECT_EQ(requests.Open(), 0);
    }
    setrlimit(RLIMIT_NOFILE, &ours);
}

TEST_F(Flooded, HandshakesFromOneAddressLeaveRoomForEveryoneElse) {
    services.AddMap({.name = "Tower"});
    const HandshakeFlood flood(services.RoomAddress());
    const Stopwatch clock;
    while (flood.refused == 0 && clock.Seconds() < 30) std::this_thread::sleep_for(10ms);
    ASSERT_GT(flood.refused, 0) << "The flood never came to a limit";
    const double limitReached = clock.Seconds();
    const int held = flood.opened;

    // From another address, one after another, while the flood goes on.
    std::vector<double> joins;
    while (clock.Seconds() < limitReached + 3) {
        const Stopwatch joining;
        SocketIoClient player("http://" + services.RoomAddress() + "/socket.io/");
        bool inRoom = false;
        player.On("connectToRoom", [&](const Json&) { inRoom = true; });
        player.Emit("joinroom", Json::Members{{"room", "Tower"}});
        AwaitTraffic([&] { return inRoom || joining.Seconds() > 2; });
        joins.push_back(inRoom ? joining.Seconds() : INFINITY);
    }
    const double seconds = clock.Seconds();
    fmt::print(
        "{} handshakes a second from one address, which held {} sessions after {:.2f} s and was refused {} times; "
        "{} players joined from another, the slowest in {:.3f} s\n",
        std::lround((flood.opened + flood.refused) / seconds), held, limitReached, flood.refused.load(),
        std::ranges::count_if(joins, [](double time) { return time < INFINITY; }), std::ranges::max(joins));
    EXPECT_LT(std::ranges::max(joins), 1.0);
    EXPECT_EQ(flood.opened, held) << "A refused address got in later";
}

TEST(HostileClients, AConnectionThatJoinsNoNamespaceIsClosedAfterTheConnectTimeout) {
    constexpr std::chrono::milliseconds timeout = 1s;
    constexpr double seconds = timeout.count() / 1000.0;
    TestServices services({.connectTimeout = timeout});
    services.AddMap({.name = "Tower"});
    const Stopwatch clock;

    WebSocketByHand silent(services.RoomAddress());
    RawConnection polling(services.RoomAddress());
    polling.Write("GET /socket.io/?EIO=4&transport=polling HTTP/1.1\r\nHost: x\r\n\r\n");
    polling.ReadUntil(R"("sid":")");
    std::string sid = polling.ReadUntil("\"");
    sid.pop_back();
    polling.ReadUntil("}");
    polling.Write("GET /socket.io/?EIO=4&transport=polling&sid=" + sid + " HTTP/1.1\r\nHost: x\r\n\r\n");
    WebSocketByHand leaving(services.RoomAddress());
    leaving.ReadUntil("maxPayload");
    leaving.Say("40");
    leaving.ReadUntil(R"(40{"sid")");
    HostileSocket staying(services.RoomAddress());

    std::this_thread::sleep_for(0.6 * timeout);
    const double left = clock.Seconds();
    leaving.Say("41");

    const double silentEnded = EndedAt(silent, "\x88\x02", clock), pollingEnded = EndedAt(polling, "\r\n\r\n1", clock),
                 leavingEnded = EndedAt(leaving, "\x88\x02", clock);
    fmt::print(
        "With a time-out of {:.1f} s, the WebSocket that never connected was closed after {:.2f} s, the polling "
        "session after {:.2f} s, and the WebSocket that left after {:.2f} s, {:.2f} s after it left\n",
        seconds, silentEnded, pollingEnded, leavingEnded, leavingEnded - left);
    EXPECT_THAT((std::vector{silentEnded, pollingEnded, leavingEnded - left}),
                testing::Each(testing::AllOf(testing::Ge(seconds), testing::Lt(seconds + 0.5))));

    staying.Say(R"(42["chatmessage",{"msg":"still here","nick":"Bo"}])");
    EXPECT_TRUE(staying.Hears("still here"));
}
