#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/Packets.h"

/// A Socket.IO connection that starts when it is made and comes back after every drop, until it is closed or destroyed.
/// Its handlers run on the main thread at the start of a frame; one that throws is logged and stops nothing else.
class SocketIoClient {
public:
    /// Seconds of real time.
    struct Timing {
        double connectTimeout = 20;
        double firstDelay = 1;  ///< Before reconnecting. It doubles with each failure.
        double longestDelay = 5;
        double closeTimeout = 2;  ///< How long the last events may take to get out.
    };

    /// "http://host:port/socket.io/" starts by long-polling and moves to a WebSocket when it can; "ws://..." uses a
    /// WebSocket alone. The protocol's own query is added here.
    explicit SocketIoClient(const std::string& url) : SocketIoClient(url, Timing()) {}
    SocketIoClient(const std::string& url, Timing timing);
    ~SocketIoClient() { Close(); }
    SocketIoClient(const SocketIoClient&) = delete;

    Event<> onConnected;  ///< Each time. What its handlers send goes out ahead of what was waiting.
    Event<const std::string&> onDisconnected;
    Event<const std::string&> onError;  ///< An attempt to connect failed, or a packet made no sense.

    /// The handler gets the event's first argument.
    void On(const std::string& name, std::function<void(const Json&)> handler);
    void OnPacket(const std::string& name, std::function<void(const SocketIo::Packet&)> handler);

    /// While there is no connection, the latest `longestBacklog` events wait for the next.
    void Emit(std::string name, Json payload);
    /// For news that is soon stale: dropped while there is no connection.
    void EmitVolatile(std::string name, Json payload);
    static constexpr std::size_t longestBacklog = 32;

    /// For good. What has been sent still goes out, and no handler is called any more.
    void Close();
    bool IsConnected() const { return connected; }

    /// Whether any client is connected, or trying to be.
    static bool AnyOpen();
    /// The engine's own.
    static void DeliverAll();

private:
    class Hub;
    class Link;
    class Mailbox;

    static std::shared_ptr<Hub>& CurrentHub();
    void Deliver();
    void Transmit(std::string message);

    std::shared_ptr<Hub> hub;  ///< Null once closed.
    std::shared_ptr<Mailbox> mailbox;
    std::map<std::string, Event<const SocketIo::Packet&>> handlers;
    std::deque<std::string> backlog;
    bool connected = false;
};
