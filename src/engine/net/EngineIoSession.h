#pragma once

#include <deque>

#include "engine/net/EventLoop.h"
#include "engine/net/Packets.h"

/// One Engine.IO connection, from its handshake to its end. It lives on the event loop.
class EngineIoSession {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void(const std::string&)> received;
        /// The last call, and the only one from which the session may be destroyed.
        std::function<void(const std::string& reason)> ended;
    };

    /// A "ws" address goes straight to a WebSocket. An "http" one starts by long-polling, and moves to a WebSocket if
    /// the server offers one and it works.
    EngineIoSession(EventLoop& loop, Url::Parts server, Handlers handlers);

    /// Only once it has opened.
    void Send(std::string message);
    /// Ends it once everything has been sent.
    void Close();
    /// Ends it now.
    void End(std::string reason);

private:
    enum class Transport {
        Polling,
        Switching,  ///< The WebSocket works; the polling requests still under way have to finish first.
        WebSocket,
        None,
    };

    std::string Target(std::string_view transportName) const;
    Http::Request PollingRequest() const;

    void Poll();
    void OnPolled(const Http::Response& response);
    void PostBatch();
    void Dial(std::function<void()> opened);
    void OnFrame(const std::string& text);
    void OnSocketClosed(const std::string& reason);

    void Receive(const EngineIo::Packet& packet);
    void OnHandshake(const std::string& text);
    /// Does whatever the transport is free to do next.
    void Proceed();

    EventLoop& loop;
    Url::Parts server;
    Handlers handlers;

    Transport transport = Transport::Polling;
    EngineIo::Handshake handshake;
    std::deque<EngineIo::Packet> outbox;
    bool closing = false;

    EventLoop::Pending poll, post, timer;
    std::unique_ptr<WebSocket> socket;
};
