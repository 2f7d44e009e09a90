#pragma once

#include <mutex>
#include <optional>

#include "engine/net/EngineIoSession.h"
#include "engine/net/SocketIoClient.h"

/// What a link has to tell the main thread.
class SocketIoClient::Mailbox {
public:
    enum class Kind { Connected, Disconnected, Failed, Received };

    struct Letter {
        Kind kind;
        std::string reason;
        SocketIo::Packet event;
    };

    void Put(Letter letter) {
        const std::lock_guard lock(mutex);
        letters.push_back(std::move(letter));
    }

    std::vector<Letter> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(letters, {});
    }

private:
    std::mutex mutex;
    std::vector<Letter> letters;
};

/// The half of a client that lives on the event loop. It keeps a session going, so pings are answered and packets
/// parsed however long a frame takes.
class SocketIoClient::Link {
public:
    Link(EventLoop& loop, Url::Parts server, Timing timing, std::shared_ptr<Mailbox> mailbox);

    void Send(std::string message);
    /// `done` may destroy the link.
    void Close(std::function<void()> done);

private:
    void Attempt();
    void OnMessage(const std::string& text);
    void OnEnded(const std::string& reason);

    EventLoop& loop;
    Url::Parts server;
    Timing timing;
    std::shared_ptr<Mailbox> mailbox;

    std::optional<EngineIoSession> session;
    EventLoop::Pending timer;
    double nextDelay;
    bool connected = false;
    std::function<void()> whenClosed;
};
