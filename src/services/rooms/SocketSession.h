#pragma once

#include "engine/net/Packets.h"
#include "services/RandomId.h"
#include "services/http/HttpServer.h"

namespace Services {

/// The server's end of one Engine.IO connection: by long-polling, by WebSocket, or moving from one to the other.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    static constexpr int maxPacketBytes = 1'000'000;

    using Receiver = std::function<void(SocketSession&, const std::string& message)>;

    explicit SocketSession(Receiver receiver) : receiver(std::move(receiver)) {}

    void OpenByPolling(Respond respond);
    void OpenOn(std::shared_ptr<WebSocket> opened);
    void Poll(Respond respond);
    /// Throws HttpError for a body that ends the session.
    void Post(const Request& request);
    void BeginUpgrade(std::shared_ptr<WebSocket> candidate);

    void Send(const EngineIo::Packet& packet);
    /// Pings, and gives up on a client that has gone silent.
    void Tick();
    void Close();
    bool IsClosed() const { return closed; }

    /// Whoever knows it can speak as this client, so it is never shown to another.
    const std::string sid = RandomId();

private:
    using Clock = std::chrono::steady_clock;

    void Greet(std::vector<std::string> upgrades);
    void Listen(WebSocket& source);
    void OnProbeMessage(const std::string& text);
    void DropProbe();
    /// `lastPacket` answers a waiting poll.
    void End(EngineIo::Type lastPacket);
    /// Whatever goes wrong with a packet closes this session and no other.
    bool TryReceive(const std::string& payload);
    void Receive(const EngineIo::Packet& packet);
    void AnswerPoll();

    Receiver receiver;
    std::shared_ptr<WebSocket> socket, probe;
    bool probed = false;
    Respond waitingPoll;
    std::vector<EngineIo::Packet> unpolled;
    std::size_t unpolledBytes = 0;
    Clock::time_point lastPong = Clock::now();
    bool pinged = false;
    bool closed = false;
};

}  // namespace Services
