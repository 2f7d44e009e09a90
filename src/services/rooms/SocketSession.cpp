/*
 * Carries Engine.IO packets between one client and a receiver, whichever transport is in use.
 * Outgoing packets go to the socket if there is one, or else wait in `unpolled` until a poll takes
 * them. Incoming ones pass through TryReceive, where a failure closes the session. An upgrade
 * keeps the new socket in `probe` until the client confirms it; then it becomes `socket` and takes
 * over the queue. All ways of closing meet in End, which acts only once.
 */
#include "services/rooms/SocketSession.h"

#include "engine/data/Record.h"

namespace Services {
namespace {

using EngineIo::Type;

// Short, because a player whose connection dies stands in the room until then.
constexpr std::chrono::milliseconds pingInterval{10'000};
constexpr std::chrono::milliseconds pingTimeout{15'000};
constexpr std::size_t maxUnpolledBytes = 2 << 20;

}  // namespace

void SocketSession::OpenByPolling(Respond respond) {
    // The handshake is queued first, so the Poll below finds it and answers this same request at
    // once.
    Greet({"websocket"});
    Poll(std::move(respond));
}

void SocketSession::OpenOn(std::shared_ptr<WebSocket> opened) {
    // Send chooses its way by `socket`, so it must be set before the greeting. No upgrade is
    // offered, as there is nothing left to upgrade to.
    socket = std::move(opened);
    Listen(*socket);
    Greet({});
}

void SocketSession::Greet(std::vector<std::string> upgrades) {
    const EngineIo::Handshake handshake{sid, std::move(upgrades), pingInterval.count(), pingTimeout.count(),
                                        maxPacketBytes};
    Send({Type::Open, ToJson(handshake)});
}

void SocketSession::Poll(Respond respond) {
    if (socket) throw HttpError(400, "The session has moved to a WebSocket");
    if (waitingPoll) {
        // Two polls at once could take the packets out of order.
        Close();
        throw HttpError(400, "A poll is already waiting");
    }
    waitingPoll = std::move(respond);
    if (!unpolled.empty()) AnswerPoll();
}

void SocketSession::Post(const Request& request) {
    if (request.oversized) {
        Close();
        throw HttpError(413, "The packet is too large");
    }
    if (!TryReceive(request.body)) throw HttpError(400, "The packet is malformed");
}

void SocketSession::BeginUpgrade(std::shared_ptr<WebSocket> candidate) {
    if (socket || probe) return candidate->Close();
    probe = std::move(candidate);
    Listen(*probe);
}

void SocketSession::Send(const EngineIo::Packet& packet) {
    if (closed) return;
    if (socket) return socket->Send(EngineIo::Encode(packet));
    // The extra byte makes packets without data count too. The sum is reset whenever a poll takes
    // the queue.
    unpolledBytes += packet.data.size() + 1;
    if (unpolledBytes > maxUnpolledBytes) return Close();
    unpolled.push_back(packet);
    AnswerPoll();
}

void SocketSession::Tick() {
    if (probed) AnswerPoll();  // The client cannot finish its upgrade while a poll is open.
    const auto silence = Clock::now() - lastPong;
    // Only a pong resets the silence; other packets do not. One ping goes out after 10 seconds,
    // and without a pong the session closes after 25.
    if (silence > pingInterval + pingTimeout)
        Close();
    else if (silence > pingInterval && !std::exchange(pinged, true))
        Send({Type::Ping});
}

void SocketSession::Close() { End(Type::Close); }

void SocketSession::End(EngineIo::Type lastPacket) {
    // Closing a socket may call back into Close through its handler, and that second call ends
    // here.
    if (std::exchange(closed, true)) return;
    // Replaces whatever was queued. Send cannot be used for this, since it drops packets once
    // `closed` is set.
    unpolled = {{lastPacket}};
    AnswerPoll();
    DropProbe();
    if (socket) socket->Close();
}

void SocketSession::Listen(WebSocket& source) {
    // The session owns the socket that holds this handler, so a strong pointer would keep both
    // alive for ever. Comparing `from` on each message tells the socket's present role, so a probe
    // that becomes the socket needs no new handlers.
    source.onMessage = [session = weak_from_this(), from = &source](const std::string& text) {
        const auto self = session.lock();
        if (self && from == self->socket.get())
            self->TryReceive(text);
        else if (self && from == self->probe.get())
            self->OnProbeMessage(text);
    };
    source.onClose = [session = weak_from_this(), from = &source] {
        const auto self = session.lock();
        if (self && from == self->socket.get())
            self->Close();
        else if (self && from == self->probe.get())
            self->DropProbe();
    };
}

void SocketSession::OnProbeMessage(const std::string& text) {
    if (text == EngineIo::Encode({Type::Ping, "probe"})) {
        probe->Send(EngineIo::Encode({Type::Pong, "probe"}));
        probed = true;
        AnswerPoll();
    } else if (probed && text == EngineIo::Encode({Type::Upgrade})) {
        // Releases a poll that is still waiting while the session counts as polling; from the next
        // line on, Send uses the socket.
        AnswerPoll();
        socket = std::move(probe);
        probed = false;
        // What no poll has taken goes out over the socket, in its old order and before anything
        // newer.
        for (const EngineIo::Packet& packet : std::exchange(unpolled, {})) Send(packet);
    } else {
        DropProbe();
    }
}

void SocketSession::DropProbe() {
    probed = false;
    // `probe` is emptied before the socket is closed, so its onClose no longer matches and does
    // nothing.
    if (probe) std::exchange(probe, {})->Close();
}

bool SocketSession::TryReceive(const std::string& payload) {
    try {
        // Exceptions from the receiver land here as well as decoding errors. Once a packet closes
        // the session, the rest of the payload is skipped.
        for (const EngineIo::Packet& packet : EngineIo::DecodePayload(payload))
            if (!closed) Receive(packet);
        return true;
    } catch (const std::exception&) {
        Close();
        return false;
    }
}

void SocketSession::Receive(const EngineIo::Packet& packet) {
    if (packet.type == Type::Message) {
        receiver(*this, packet.data);
    } else if (packet.type == Type::Pong) {
        lastPong = Clock::now();
        pinged = false;
    } else if (packet.type == Type::Close) {
        End(Type::Noop);  // The client knows: its waiting poll only has to come back.
    } else if (packet.type != Type::Noop) {
        Close();
    }
}

void SocketSession::AnswerPoll() {
    if (!waitingPoll) return;
    // A poll must come back with at least one packet, so an empty queue is answered with a Noop.
    if (unpolled.empty()) unpolled.push_back({Type::Noop});
    unpolledBytes = 0;
    std::exchange(waitingPoll,
                  {})({EngineIo::EncodePayload(std::exchange(unpolled, {})), 200, "text/plain; charset=UTF-8"});
}

}  // namespace Services
