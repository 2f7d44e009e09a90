#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "services/http/Admission.h"
#include "services/http/Message.h"

namespace Services {

class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Never blocks. A client that falls too far behind loses its connection.
    virtual void Send(std::string text) = 0;
    /// After what has been sent so far.
    virtual void Close() = 0;

    std::function<void(const std::string&)> onMessage;
    std::function<void()> onClose;  ///< Never called from inside Send or Close.
};

/// Answers one request. It may be kept and called later; dropping it closes the connection.
using Respond = std::function<void(Response)>;

/// What a server serves. Everything is called on that server's thread; an exception costs only the connection.
class Site {
public:
    virtual ~Site() = default;

    virtual void OnRequest(const Request& request, Respond respond) = 0;
    virtual void OnWebSocket(const Request&, std::shared_ptr<WebSocket> socket) { socket->Close(); }
    virtual void OnTick() {}
};

/// HTTP and WebSocket on one port, served by one thread.
class HttpServer {
public:
    static constexpr std::chrono::milliseconds tickPeriod{100};

    /// Takes the port, any free one for 0, or throws. Requests and messages hold at most `maxBytes`. Each connection
    /// holds a place in `admission`, which has to outlive this.
    HttpServer(const std::string& address, int port, std::size_t maxBytes, Admission& admission);
    /// Drops all connections at once.
    ~HttpServer();

    int Port() const;
    void Serve(std::unique_ptr<Site> site);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace Services
