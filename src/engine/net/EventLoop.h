#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/Http.h"

/// A client's WebSocket, for text messages. Destroying it cuts the connection, and no handler is called after that.
class WebSocket {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void(const std::string&)> received;
        std::function<void(const std::string& reason)> closed;
    };

    virtual ~WebSocket() = default;

    // Both only once it has opened.
    virtual void Send(std::string text) = 0;
    /// After what has been sent.
    virtual void Close() = 0;
};

/// The thread that the sockets live on, in real time. Post is for any thread; the rest is for the loop's own, where
/// every callback runs.
class EventLoop {
public:
    /// Something that will call back. Dropping it cancels that, also from inside a callback.
    using Pending = std::shared_ptr<void>;

    EventLoop();
    ~EventLoop();

    void Post(std::function<void()> call);
    /// Ends the thread. What lived on it may then be destroyed from outside.
    void Stop();

    [[nodiscard]] Pending After(double seconds, std::function<void()> call);
    [[nodiscard]] Pending Fetch(Http::Request request, std::function<void(const Http::Response&)> done);
    /// `target` is the path with its query.
    std::unique_ptr<WebSocket> Connect(const Url::Parts& server, std::string target, WebSocket::Handlers handlers);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
