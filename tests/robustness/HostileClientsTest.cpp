#include "engine/net/Http.h"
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
