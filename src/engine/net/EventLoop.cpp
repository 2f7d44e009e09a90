#include "engine/net/EventLoop.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <thread>

#include "engine/net/HttpClient.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

namespace {

constexpr std::size_t largestMessage = 16 << 20;

/// Kept alive by its operations, which may outlast the WebSocket that stands for it.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    Channel(asio::io_context& context, WebSocket::Handlers handlers)
        : resolver(context), stream(context), handlers(std::move(handlers)) {
        stream.read_message_max(largestMessage);
    }

    void Open(const Url::Parts& server, std::string requestTarget) {
        authority = server.authority;
        target = std::move(requestTarget);
        resolver.async_resolve(server.host, server.port, Then([this](const Tcp::resolver::results_type& found) {
                                   asio::async_connect(stream.next_layer(), found, Then([this](auto&&) { Greet(); }));
                               }));
    }

    void Send(std::string text) {
        outbox.push_back(std::move(text));
        if (outbox.size() == 1) Write();
    }

    void Close() {
        if (!std::exchange(closing, true) && outbox.empty()) Write();
    }

    void Cut() {
        ended = true;
        resolver.cancel();
        beast::error_code ignored;
        stream.next_layer().close(ignored);
    }

private:
    /// A completion handler that goes on with `next` unless the operation failed or the channel has ended.
    template <class Next>
    struct Step {
        std::shared_ptr<Channel> channel;
        Next next;

        void operator()(beast::error_code error, auto&&... results) {
            if (channel->ended) return;
            if (!error) return next(results...);
            channel->Cut();
            channel->handlers.closed(error.message());
        }
    };

    template <class Next>
    Step<Next> Then(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    void Greet() {
        beast::error_code ignored;
        stream.next_layer().set_option(Tcp::no_delay(true), ignored);
        stream.async_handshake(authority, target, Then([this] {
                                   Read();
                                   handlers.opened();
                               }));
    }

    void Read() {
        stream.async_read(buffer, Then([this](std::size_t) {
                              const std::string text = beast::buffers_to_string(buffer.data());
                              const bool isText = stream.got_text();
                              buffer.clear();
                              Read();
                              if (isText) handlers.received(text);
                          }));
    }

    void Write() {
        if (!outbox.empty()) {
            stream.async_write(asio::buffer(outbox.front()), Then([this](std::size_t) {
                                   outbox.pop_front();
                                   Write();
                               }));
        } else if (closing) {
            stream.async_close(beast::websocket::close_code::normal, Then([] {}));  // The read reports the end.
        }
    }

    Tcp::resolver resolver;
    beast::websocket::stream<Tcp::socket, false> stream;
    beast::flat_buffer buffer;
    WebSocket::Handlers handlers;
    std::string authority, target;
    std::deque<std::string> outbox;
    bool closing = false, ended = false;
};

struct ChannelHandle : WebSocket {
    explicit ChannelHandle(std::shared_ptr<Channel> channel) : channel(std::move(channel)) {}
    ~ChannelHandle() override { channel->Cut(); }

    void Send(std::string text) override { channel->Send(std::move(text)); }
    void Close() override { channel->Close(); }

    std::shared_ptr<Channel> channel;
};

}  // namespace

struct EventLoop::Parts {
    asio::io_context context{1};
    HttpClient http;  // After the context, which its thread posts to.
    std::thread thread{[this] {
        const auto busy = asio::make_work_guard(context);
        context.run();
    }};
};

EventLoop::EventLoop() : parts(std::make_unique<Parts>()) {}

EventLoop::~EventLoop() { Stop(); }

void EventLoop::Stop() {
    parts->context.stop();
    if (parts->thread.joinable()) parts->thread.join();
}

void EventLoop::Post(std::function<void()> call) { asio::post(parts->context, std::move(call)); }

EventLoop::Pending EventLoop::After(double seconds, std::function<void()> call) {
    using Timer = asio::steady_timer;
    const auto timer = std::make_shared<Timer>(
        parts->context, std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double>(seconds)));
    timer->async_wait([wanted = std::weak_ptr(timer), call = std::move(call)](beast::error_code) {
        if (!wanted.expired()) call();
    });
    return timer;
}

EventLoop::Pending EventLoop::Fetch(Http::Request request, std::function<void(const Http::Response&)> done) {
    struct Claim {
        HttpClient& http;
        HttpClient::Ticket ticket = 0;
        ~Claim() { http.Cancel(ticket); }
    };
    const auto claim = std::make_shared<Claim>(parts->http);
    claim->ticket = parts->http.Start(std::move(request), [&context = parts->context, wanted = std::weak_ptr(claim),
                                                           done = std::move(done)](Http::Response response) {
        asio::post(context, [wanted, done, response = std::move(response)] {
            if (!wanted.expired()) done(response);
        });
    });
    return claim;
}

std::unique_ptr<WebSocket> EventLoop::Connect(const Url::Parts& server, std::string target,
                                              WebSocket::Handlers handlers) {
    const auto channel = std::make_shared<Channel>(parts->context, std::move(handlers));
    channel->Open(server, std::move(target));
    return std::make_unique<ChannelHandle>(channel);
}
