#include "engine/net/EngineIoSession.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Record.h"

using EngineIo::Packet;
using EngineIo::Type;

EngineIoSession::EngineIoSession(EventLoop& loop, Url::Parts address, Handlers handlers)
    : loop(loop), server(std::move(address)), handlers(std::move(handlers)) {
    if (server.scheme == "ws") {
        transport = Transport::WebSocket;
        Dial([] {});
    }
    Proceed();
}

void EngineIoSession::Send(std::string message) {
    outbox.push_back({Type::Message, std::move(message)});
    Proceed();
}

void EngineIoSession::Close() {
    if (handshake.sid.empty()) return End("closed");
    closing = true;
    Proceed();
}

void EngineIoSession::End(std::string reason) {
    if (std::exchange(transport, Transport::None) == Transport::None) return;
    poll = post = nullptr;
    socket = nullptr;
    timer = loop.After(0, [ended = handlers.ended, reason = std::move(reason)] { ended(reason); });
}

void EngineIoSession::Proceed() {
    if (transport == Transport::Switching && !poll && !post) {
        transport = Transport::WebSocket;
        outbox.push_front({Type::Upgrade});
    }
    if (transport == Transport::WebSocket) {
        for (const Packet& packet : std::exchange(outbox, {})) socket->Send(Encode(packet));
        if (closing) socket->Close();
    } else if (transport == Transport::Polling) {
        if (!poll) Poll();
        if (!post && (!outbox.empty() || closing)) PostBatch();
    }
}

std::string EngineIoSession::Target(std::string_view transportName) const {
    const std::string path = server.path.size() > 1 ? server.path : "/socket.io/";
    const std::string sid = handshake.sid.empty() ? "" : "&sid=" + Url::EscapeQuery(handshake.sid);
    return fmt::format("{}?EIO=4&transport={}{}", path, transportName, sid);
}

Http::Request EngineIoSession::PollingRequest() const {
    Http::Request request = Http::Get("http://" + server.authority + Target("polling"));
    request.connectTimeout = request.stallTimeout = 0;  // The pings and the owner's deadline watch over these.
    return request;
}

void EngineIoSession::Poll() {
    poll = loop.Fetch(PollingRequest(), [this](const Http::Response& response) { OnPolled(response); });
}

void EngineIoSession::OnPolled(const Http::Response& response) {
    if (!response.Ok()) return End(response.error);
    try {
        for (const Packet& packet : EngineIo::DecodePayload(response.body)) Receive(packet);
    } catch (const std::runtime_error& error) {
        return End(error.what());
    }
    poll = nullptr;  // Only now, or an answer to one packet could switch transports ahead of the next.
    Proceed();
}

void EngineIoSession::PostBatch() {
    // The goodbye travels alone: servers drop the events that arrive in one batch with it.
    const bool goodbye = outbox.empty();
    if (goodbye) outbox.push_back({Type::Close});

    std::vector<Packet> batch;
    for (std::size_t size = 0; !outbox.empty(); outbox.pop_front()) {
        size += outbox.front().data.size() + 2;
        if (!batch.empty() && std::cmp_greater(size, handshake.maxPayload)) break;
        batch.push_back(std::move(outbox.front()));
    }

    Http::Request request = PollingRequest();
    request.method = Http::Request::Method::Post;
    request.contentType = "text/plain;charset=UTF-8";
    request.body = EncodePayload(batch);
    post = loop.Fetch(std::move(request), [this, goodbye](const Http::Response& response) {
        if (goodbye || !response.Ok()) return End(goodbye ? "closed" : response.error);
        post = nullptr;
        Proceed();
    });
}

void EngineIoSession::Dial(std::function<void()> opened) {
    socket = loop.Connect(server, Target("websocket"),
                          {.opened = std::move(opened),
                           .received = [this](const std::string& text) { OnFrame(text); },
                           .closed = [this](const std::string& reason) { OnSocketClosed(reason); }});
}

void EngineIoSession::OnFrame(const std::string& text) {
    if (transport != Transport::WebSocket) {
        if (text == Encode(Packet{Type::Pong, "probe"})) transport = Transport::Switching;
        return Proceed();
    }
    try {
        Receive(EngineIo::Decode(text));
    } catch (const std::runtime_error& error) {
        End(error.what());
    }
}

void EngineIoSession::OnSocketClosed(const std::string& reason) {
    if (transport == Transport::WebSocket) return End(reason);
    // Something on the way does not let WebSockets through.
    socket = nullptr;
    transport = Transport::Polling;
    Proceed();
}

void EngineIoSession::Receive(const Packet& packet) {
    if (transport == Transport::None) return;
    if (handshake.sid.empty() != (packet.type == Type::Open)) throw PacketError("The handshake is out of place");

    if (packet.type == Type::Open) OnHandshake(packet.data);
    const double patience = (static_cast<double>(handshake.pingInterval) + handshake.pingTimeout) / 1000;
    timer = loop.After(patience, [this] { End("ping timeout"); });

    if (packet.type == Type::Open) {
        handlers.opened();
    } else if (packet.type == Type::Message) {
        handlers.received(packet.data);
    } else if (packet.type == Type::Close) {
        End("the server closed the connection");
    } else if (packet.type == Type::Ping && !closing) {
        outbox.push_back({Type::Pong, packet.data});
        Proceed();
    }
}

void EngineIoSession::OnHandshake(const std::string& text) {
    handshake = FromJson<EngineIo::Handshake>(text);
    if (handshake.sid.empty()) throw PacketError("The handshake has no session id");
    if (transport == Transport::Polling && std::ranges::count(handshake.upgrades, "websocket") > 0)
        Dial([this] { socket->Send(Encode(Packet{Type::Ping, "probe"})); });
}
