#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/Http.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/TestServices.h"

/// A connection that sends whatever it is told to, and reads only when it is told to.
class RawConnection {
public:
    /// `address` ends in ":port". From any address on loopback, such as 127.0.0.2, when `from` names one.
    explicit RawConnection(const std::string& address, const char* from = nullptr) {
        const sockaddr_in to{
            AF_INET, htons(std::stoi(address.substr(address.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{30, 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (const sockaddr_in source{AF_INET, 0, {from ? inet_addr(from) : 0}};
            from && bind(handle, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
            throw std::runtime_error("No such address");
        if (connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
            throw std::runtime_error("Refused");
    }
    ~RawConnection() { close(handle); }
    RawConnection(const RawConnection&) = delete;

    void Write(std::string_view bytes) { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Tells the other side that nothing more will come.
    void EndWriting() { shutdown(handle, SHUT_WR); }

    /// Reads up to and including `text`, or until the other side closes.
    std::string ReadUntil(std::string_view text) {
        std::string received;
        for (char byte; !received.ends_with(text) && recv(handle, &byte, 1, 0) == 1;) received += byte;
        return received;
    }

    /// Whether something comes, or the other side closes, within `patience`.
    bool Readable(std::chrono::milliseconds patience) {
        pollfd watch{handle, POLLIN, 0};
        return poll(&watch, 1, static_cast<int>(patience.count())) == 1;
    }

    /// What has come so far, at least a byte; empty when the other side has closed.
    std::string ReadSome() {
        char bytes[4096];
        const ssize_t count = recv(handle, bytes, sizeof bytes, 0);
        return count > 0 ? std::string(bytes, count) : std::string();
    }

private:
    int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// A WebSocket client by hand, so that it can misbehave.
class WebSocketByHand : public RawConnection {
public:
    /// Asks to be let in; the server's answer is left to be read.
    explicit WebSocketByHand(const std::string& address) : RawConnection(address) {
        Write(
            "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
            "Connection: upgrade\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }

    /// One masked text frame, of any length; the mask is all zeros.
    void Say(std::string_view text) {
        std::string frame{'\x81'};
        if (text.size() < 126) {
            frame += static_cast<char>(0x80 | text.size());
        } else if (text.size() < 65536) {
            frame += '\xFE';
            for (int shift : {8, 0}) frame += static_cast<char>(text.size() >> shift);
        } else {
            frame += '\xFF';
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(text.size() >> shift);
        }
        Write(frame + std::string(4, '\0') + std::string(text));
    }
};

/// The stridefall-services program, with at most so many descriptors if `descriptors` is not 0.
struct ServicesProgram : ChildProcess {
    explicit ServicesProgram(std::vector<std::string> arguments, std::string token = "", int descriptors = 0)
        : ChildProcess(Command(std::move(arguments), descriptors), {"STRIDEFALL_ADMIN_TOKEN=" + token}) {
        const std::string line = AwaitLine();
        url = line.substr(line.find("http://"));
    }

    std::string url;

private:
    static std::vector<std::string> Command(std::vector<std::string> arguments, int descriptors) {
        arguments.insert(arguments.begin(), BuildPath("stridefall-services"));
        if (descriptors > 0)
            arguments.insert(arguments.begin(), {"/usr/bin/prlimit", fmt::format("--nofile={0}:{0}", descriptors)});
        return arguments;
    }
};

/// Talks to the services through the game's own HTTP client.
class ServicesTest : public EngineTest {
protected:
    static constexpr const char* mapFile = R"({"data":[{"x":0,"y":0,"z":0,"i":1}],"testStatus":"FinishTestComplete"})";
    static constexpr const char* pictureFile = "\xFF\xD8\xFF\r\n--picture";

    using Fields = std::map<std::string, std::string>;

    static Http::Response Fetch(Http::Request request) {
        Http::Send send(std::move(request));
        while (!send.Ready()) std::this_thread::sleep_for(200us);
        return send.await_resume();
    }

    Json Get(const std::string& path) { return Json::Parse(Fetch(Http::Get(url + path)).body); }

    Http::Response Post(const std::string& path, const Fields& fields) {
        return Fetch(Http::Post(url + path, FormOf(fields)));
    }

    /// A good upload, but for `changes`.
    Json Upload(const std::string& name, Fields changes = {}) {
        changes.insert({{"nick", "Ann"}, {"version", "1.5.0"}, {"img", pictureFile}, {"map", mapFile}});
        return Json::Parse(Fetch(Http::PostMultipart(url + "/map/" + Url::EscapeSegment(name), FormOf(changes))).body);
    }

    static Http::Form FormOf(const Fields& fields) {
        Http::Form form;
        for (const auto& [name, value] : fields)
            name == "img" || name == "map" || name == "ghost" ? form.AddFile(name, value) : form.Add(name, value);
        return form;
    }

    static std::vector<std::string> Column(const Json& rows, const char* key) {
        std::vector<std::string> values;
        for (const Json& row : rows.AsArray())
            values.push_back(row.At(key).IsString() ? row.At(key).AsString() : row.At(key).Text());
        return values;
    }

    std::vector<std::string> Listed(const std::string& type, const char* key = "name") {
        return Column(Get("/maps/" + type + "/0?limit=25").At("data"), key);
    }

    TestServices services;
    std::string url = services.Url();
};
