/*
 * Accepts connections on one port and carries them through HTTP requests or a WebSocket, all on
 * the single thread of Loop, which is why nothing here is locked. Loop admits a connection and
 * gives it to an HttpConnection, which parses a request, passes it to the Site and writes the
 * reply; an upgrade moves socket and ticket on to a SocketConnection. The handlers of pending
 * operations hold shared pointers to their connection, so it ends, and frees its place, once no
 * handler, reply function or site holds it.
 */
#include "services/http/HttpServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

namespace Services {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto transferTimeout = 120s;  ///< For a request's body, a reply, and a kept connection's silence.
constexpr auto headerTimeout = 5s;      ///< From a new connection, or a kept one's first byte, to the last header.
constexpr auto closeTimeout = 5s;
constexpr std::size_t maxBacklogBytes = 2 << 20;

void Report(const std::exception& error) { fmt::print(stderr, "services: {}\n", error.what()); }

/// A timer that closes a socket, which fails whatever is waiting on it.
class Deadline {
public:
    explicit Deadline(const asio::any_io_executor& executor) : timer(executor) {}

    // A new time replaces the old one, since expires_after cancels the wait in progress. The
    // handler checks the owner before it touches the socket, as it may run after the connection
    // has gone.
    void Set(std::chrono::seconds time, tcp::socket& socket, std::weak_ptr<void> socketOwner) {
        timer.expires_after(time);
        timer.async_wait([&socket, socketOwner](error_code cancelled) {
            if (!cancelled && !socketOwner.expired()) socket.close(cancelled);
        });
    }
    void Clear() { timer.cancel(); }

private:
    asio::steady_timer timer;
};

class SocketConnection : public WebSocket, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(tcp::socket socket, std::size_t maxBytes, Admission::Ticket ticket)
        : stream(std::move(socket)), deadline(stream.get_executor()), ticket(std::move(ticket)) {
        stream.read_message_max(maxBytes);
        stream.auto_fragment(false);
    }

    // The site gets the socket before the first read, so it can set its callbacks before a message
    // can arrive.
    void Accept(const http::request<http::string_body>& upgrade, Request request, Site& site) {
        stream.async_accept(upgrade,
                            [self = shared_from_this(), request = std::move(request), &site](error_code failed) {
                                if (failed) return;
                                site.OnWebSocket(request, self);
                                self->Read();
                            });
    }

    // A WebSocket stream takes one write at a time, so only a text that finds the queue empty
    // starts one, and WriteNext works through the rest. The count includes the text being written:
    // with 2,000,000 bytes waiting, another 100,000 pass the limit of 2,097,152 and end the
    // connection.
    void Send(std::string text) override {
        if (closing) return;
        backlogBytes += text.size();
        if (backlogBytes > maxBacklogBytes) return Abort();
        backlog.push_back(std::move(text));
        if (backlog.size() == 1) WriteNext();
    }

    // The deadline covers both the rest of the queue and the closing handshake. With texts still
    // queued no close is started here, because WriteNext does it once the last is written.
    void Close() override {
        if (std::exchange(closing, true)) return;
        deadline.Set(closeTimeout, stream.next_layer(), weak_from_this());
        if (backlog.empty()) WriteNext();
    }

private:
    // Each completed read starts the next, and messages that come after Close are dropped. The
    // loop ends at the first failure, the one place that calls onClose, so it is called at most
    // once.
    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code failed, std::size_t) {
            if (failed) {
                self->Abort();
                if (self->onClose) self->onClose();
                return;
            }
            const std::string text(static_cast<const char*>(self->buffer.data().data()), self->buffer.size());
            self->buffer.clear();
            if (!self->closing && self->onMessage) self->onMessage(text);
            self->Read();
        });
    }

    void WriteNext() {
        if (backlog.empty()) {
            if (closing)
                stream.async_close(beast::websocket::close_code::normal, [self = shared_from_this()](error_code) {});
            return;
        }
        // The front text stays in the queue until it is written, since async_write does not copy
        // it; adding to a deque's end leaves it in place.
        stream.async_write(asio::buffer(backlog.front()), [self = shared_from_this()](error_code failed, std::size_t) {
            if (failed) return self->Abort();
            self->backlogBytes -= self->backlog.front().size();
            self->backlog.pop_front();
            self->WriteNext();
        });
    }

    // Closing the socket makes the pending or next read fail, and its handler then calls onClose
    // from the event loop rather than from inside Send.
    void Abort() {
        closing = true;
        error_code ignored;
        stream.next_layer().close(ignored);
    }

    beast::websocket::stream<tcp::socket, false> stream;
    Deadline deadline;
    Admission::Ticket ticket;
    beast::flat_buffer buffer;
    std::deque<std::string> backlog;
    std::size_t backlogBytes = 0;
    bool closing = false;
};

std::string UrlHost(const asio::ip::address& address) {
    return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

/// The host of a Host header, or nothing when it is not a plain name or address.
std::optional<std::string> NamedHost(std::string_view header) {
    // Cuts the port off: "[::1]:8080" gives "[::1]" and "host:80" gives "host". For a bracket that
    // is never closed, npos + 1 wraps to 0, and the empty host is refused below.
    const std::string_view host = header.substr(0, header.starts_with('[') ? header.find(']') + 1 : header.find(':'));
    const auto plain = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("._-:[]").find(c) != std::string_view::npos;
    };
    if (host.empty() || !std::ranges::all_of(host, plain)) return {};
    return std::string(host);
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket accepted, Site& site, std::size_t maxBytes, Admission::Ticket ticket)
        : socket(std::move(accepted)),
          deadline(socket.get_executor()),
          ticket(std::move(ticket)),
          site(site),
          maxBytes(maxBytes) {}

    void ReadHeader() {
        // A parser serves one request, so each gets a new one, while the buffer stays and may
        // already hold the start of that request.
        parser.emplace().body_limit(maxBytes);
        deadline.Set(headerTimeout, socket, weak_from_this());
        http::async_read_header(socket, buffer, *parser, [self = shared_from_this()](error_code failed, std::size_t) {
            if (failed) return self->OnRead(failed);
            self->deadline.Set(transferTimeout, self->socket, self->weak_from_this());
            if (beast::iequals(self->parser->get()[http::field::expect], "100-continue"))
                self->Write("HTTP/1.1 100 Continue\r\n\r\n", &HttpConnection::ReadBody);
            else
                self->ReadBody();
        });
    }

private:
    /// Between requests a kept connection may stay silent for long, but once the next one starts its header is due
    /// soon.
    void AwaitRequest() {
        // Bytes read along with the last request would not wake a wait on the socket, so they go
        // to the parser directly.
        if (buffer.size() > 0) return ReadHeader();
        deadline.Set(transferTimeout, socket, weak_from_this());
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code failed) {
            if (!failed) self->ReadHeader();
        });
    }

    void ReadBody() {
        http::async_read(socket, buffer, *parser,
                         [self = shared_from_this()](error_code failed, std::size_t) { self->OnRead(failed); });
    }

    // A body over the limit still reaches the site, marked oversized, so that the site chooses the
    // answer; keepAlive is then false, because the rest of the body is unread. Other failures get
    // a 400, and only if part of a request had arrived, so a client that just hangs up between
    // requests gets nothing.
    void OnRead(error_code failed) {
        const bool oversized = failed == http::error::body_limit;
        keepAlive = !failed && parser->keep_alive();
        clientDone = failed == http::error::partial_message || failed == asio::error::eof;
        if (failed && !oversized) {
            if (parser->got_some()) Reply({"Bad request", 400, "text/plain"});
            return;
        }
        // The site may take its time to answer; Reply sets the next deadline.
        deadline.Clear();

        auto& message = parser->get();
        error_code gone;
        Request request{
            .method = std::string(message.method_string()),
            .target = std::string(message.target()),
            .contentType = std::string(message[http::field::content_type]),
            .body = std::move(message.body()),
            .oversized = oversized,
            .host = NamedHost(message[http::field::host]).value_or(UrlHost(socket.local_endpoint(gone).address())),
            .clientAddress = socket.remote_endpoint(gone).address().to_string()};
        // The ticket moves with the socket, so the connection keeps its one place, and this object
        // ends once the running handler lets go of it.
        if (beast::websocket::is_upgrade(message))
            std::make_shared<SocketConnection>(std::move(socket), maxBytes, std::move(ticket))
                ->Accept(message, std::move(request), site);
        else
            Dispatch(request);
    }

    // The reply function holds this connection while no operation is pending. If the site drops it
    // unused, the last reference goes and the socket closes.
    void Dispatch(const Request& request) {
        try {
            site.OnRequest(request, [self = shared_from_this()](Response response) { self->Reply(response); });
        } catch (const HttpError& error) {
            Reply({error.what(), error.status, "text/plain"});
        } catch (const std::exception& error) {
            Report(error);
            Reply({"The service failed", 500, "text/plain"});
        }
    }

    void Reply(const Response& response) {
        const std::string_view reason = http::obsolete_reason(http::int_to_status(response.status));
        deadline.Set(transferTimeout, socket, weak_from_this());
        Write(fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                          response.status, reason, response.contentType, response.body.size(),
                          keepAlive ? "keep-alive" : "close", response.body),
              keepAlive ? &HttpConnection::AwaitRequest : &HttpConnection::Linger);
    }

    // The bytes are kept in a member because async_write only refers to them. On failure the next
    // step is not taken, which lets the connection end.
    void Write(std::string bytes, void (HttpConnection::*then)()) {
        outgoing = std::move(bytes);
        asio::async_write(socket, asio::buffer(outgoing),
                          [self = shared_from_this(), then](error_code failed, std::size_t) {
                              self->outgoing = std::string();
                              if (!failed) (*self.*then)();
                          });
    }

    /// Closing with input unread would reset the connection, and the client would lose the reply. A client that has
    /// ended its side has nothing more to send, and waiting for it would hold the connection until the deadline.
    void Linger() {
        if (error_code ignored; clientDone) {
            socket.close(ignored);
            return;
        }
        // Input is thrown away: the bytes are never committed to the buffer, so each round reuses
        // the same 64 KiB. The deadline set in Reply cuts off a client that keeps sending.
        buffer.clear();
        socket.async_read_some(buffer.prepare(1 << 16), [self = shared_from_this()](error_code ended, std::size_t) {
            if (!ended) self->Linger();
        });
        // Ends the sending side at once, except when the header was read but its body was not
        // finished.
        if (error_code ignored; !parser->is_header_done() || parser->is_done())
            socket.shutdown(tcp::socket::shutdown_send, ignored);
    }

    tcp::socket socket;
    Deadline deadline;
    Admission::Ticket ticket;
    Site& site;
    std::size_t maxBytes;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string outgoing;
    bool keepAlive = false;
    bool clientDone = false;  ///< It ended its side in the middle of a request.
};

}  // namespace

class HttpServer::Loop {
public:
    Loop(const tcp::endpoint& endpoint, std::size_t maxBytes, Admission& admission)
        : acceptor(context, endpoint), maxBytes(maxBytes), admission(admission) {
        port = acceptor.local_endpoint().port();
    }

    // The thread has to be finished before the members it uses are destroyed. It is not joinable
    // when Serve was never called.
    ~Loop() {
        context.stop();
        if (thread.joinable()) thread.join();
    }

    void Serve(std::unique_ptr<Site> served) {
        site = std::move(served);
        Accept();
        Tick();
        thread = std::thread([this] { Run(); });
    }

    int port;

private:
    // An exception from a handler leaves run, and calling it again goes on with the other
    // connections. A tick is kept pending, so run does not stop for want of work.
    void Run() {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                Report(error);
            }
        }
    }

    void Accept() {
        accepting = true;
        acceptor.async_accept([this](error_code failed, tcp::socket socket) {
            accepting = false;
            if (failed) return;  // Most likely out of descriptors. The next tick tries again.
            // The next accept is started first, so that trouble with this client cannot keep the
            // server from taking others.
            Accept();
            // Taken and closed at once when there is no place, so that it waits in no queue ahead of others.
            Admission::Ticket ticket = admission.Admit(socket.remote_endpoint(failed).address());
            if (failed || !ticket) return;
            socket.set_option(tcp::no_delay(true), failed);
            std::make_shared<HttpConnection>(std::move(socket), *site, maxBytes, std::move(ticket))->ReadHeader();
        });
    }

    void Tick() {
        ticker.expires_after(tickPeriod);
        ticker.async_wait([this](error_code) {
            // Set again before the site is called, so that an exception from OnTick does not end
            // the ticks. A failed accept is retried here, about one period later at most when the
            // thread is not busy.
            Tick();
            if (!accepting) Accept();
            site->OnTick();
        });
    }

    asio::io_context context{1};  // First, so that it outlives the connections that the site holds.
    tcp::acceptor acceptor;
    asio::steady_timer ticker{context};
    std::size_t maxBytes;
    Admission& admission;
    std::unique_ptr<Site> site;
    bool accepting = false;
    std::thread thread;
};

HttpServer::HttpServer(const std::string& address, int port, std::size_t maxBytes, Admission& admission) {
    try {
        loop = std::make_unique<Loop>(tcp::endpoint(asio::ip::make_address(address), port), maxBytes, admission);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}, port {}: {}", address, port, error.code().message()));
    }
}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return loop->port; }

void HttpServer::Serve(std::unique_ptr<Site> site) { loop->Serve(std::move(site)); }

}  // namespace Services
