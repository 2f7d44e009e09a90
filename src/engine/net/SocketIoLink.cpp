/*
 * Keeps one client's connection going on the event loop. Attempt starts a session, OnMessage turns
 * its packets into letters, and OnEnded reports the end and schedules the next Attempt, until
 * Close breaks the circle. One timer field serves the connection timeout, the pause before a retry
 * and the closing timeout in turn.
 */
#include "engine/net/SocketIoLink.h"

SocketIoClient::Link::Link(EventLoop& loop, Url::Parts server, Timing timing, std::shared_ptr<Mailbox> mailbox)
    : loop(loop), server(std::move(server)), timing(timing), mailbox(std::move(mailbox)), nextDelay(timing.firstDelay) {
    Attempt();
}

void SocketIoClient::Link::Send(std::string message) {
    // The main thread learns of a drop only from a letter, so a message may still arrive after it;
    // it is then discarded.
    if (connected) session->Send(std::move(message));
}

void SocketIoClient::Link::Close(std::function<void()> done) {
    if (!connected) return done();
    // Set before the session can end, so that OnEnded finishes the closing instead of
    // reconnecting.
    whenClosed = std::move(done);
    timer = loop.After(timing.closeTimeout, [this] { session->End("timeout"); });
    session->Close();
}

void SocketIoClient::Link::Attempt() {
    // Covers the whole way to the server's Connect packet, not just the opening of the transport.
    timer = loop.After(timing.connectTimeout, [this] { session->End("timeout"); });
    session.emplace(
        loop, server,
        EngineIoSession::Handlers{.opened = [this] { session->Send(SocketIo::Encode({SocketIo::Type::Connect})); },
                                  .received = [this](const std::string& text) { OnMessage(text); },
                                  .ended = [this](const std::string& reason) { OnEnded(reason); }});
}

void SocketIoClient::Link::OnMessage(const std::string& text) {
    SocketIo::Packet packet{};
    try {
        packet = SocketIo::Decode(text);
    } catch (const PacketError& error) {
        return mailbox->Put({Mailbox::Kind::Failed, error.what()});
    }
    if (packet.nameSpace != "/") return;

    if (packet.type == SocketIo::Type::Connect && !connected) {
        connected = true;
        timer = nullptr;
        // Only a completed connection resets the delay; a server that opens and then refuses keeps
        // it growing.
        nextDelay = timing.firstDelay;
        mailbox->Put({Mailbox::Kind::Connected});
    } else if (packet.type == SocketIo::Type::Event) {
        mailbox->Put({.kind = Mailbox::Kind::Received, .event = std::move(packet)});
    } else if (packet.type == SocketIo::Type::Disconnect) {
        session->End("the server disconnected");
    } else if (packet.type == SocketIo::Type::ConnectError) {
        session->End("refused: " + packet.data.Text());
    }
}

void SocketIoClient::Link::OnEnded(const std::string& reason) {
    // Moved out before the call, since it may destroy this link and the member with it.
    if (whenClosed) return std::exchange(whenClosed, {})();

    session.reset();
    mailbox->Put({std::exchange(connected, false) ? Mailbox::Kind::Disconnected : Mailbox::Kind::Failed, reason});
    timer = loop.After(nextDelay, [this] { Attempt(); });
    // With the default timing the waits are 1, 2, 4, 5 and 5 seconds.
    nextDelay = std::min(nextDelay * 2, timing.longestDelay);
}
