/*
 * Joins clients on the main thread to their links on one shared event loop, with the mailbox as
 * the key on both sides. Work for a link travels as closures posted to the loop. News comes back
 * as letters in the mailbox, which DeliverAll empties on the main thread and turns into events.
 * Closing takes a client off the main thread's map at once, while its link stays on the loop until
 * it has finished.
 */
#include "engine/net/SocketIoClient.h"

#include <future>

#include "engine/core/ProcessWide.h"
#include "engine/net/SocketIoLink.h"

/// The event loop, and the links on it. A link outlasts its client for as long as it takes to say goodbye.
class SocketIoClient::Hub {
public:
    // Runs when the last owner lets go. Every client holds the hub until its Close, so each link
    // has been told to close by now. `leaving` is set on the loop because only the loop touches it
    // and `links`; the wait then lasts until the last link is erased.
    ~Hub() {
        loop.Post([this] {
            leaving = true;
            NoteIfEmpty();
        });
        empty.get_future().wait();
        loop.Stop();
    }

    void Open(const std::shared_ptr<Mailbox>& mailbox, const Url::Parts& server, Timing timing) {
        // The link is built in place on the loop, since its constructor already starts connecting
        // and its callbacks keep its address.
        loop.Post([=, this] { links.try_emplace(mailbox, loop, server, timing, mailbox); });
    }

    void Send(const std::shared_ptr<Mailbox>& mailbox, std::string message) {
        // `at` finds the link because a client sends only after a Connected letter, and its Close,
        // which leads to the erasing, also ends its sending.
        loop.Post(
            [this, mailbox, message = std::move(message)]() mutable { links.at(mailbox).Send(std::move(message)); });
    }

    void Close(const std::shared_ptr<Mailbox>& mailbox) {
        loop.Post([this, mailbox] {
            const auto link = links.find(mailbox);
            // A client whose address was turned down never had a link, yet its Close arrives here
            // too.
            if (link == links.end()) return;
            // This may run at once or much later. Map iterators stay valid while other links come
            // and go, so the captured one still fits.
            link->second.Close([this, link] {
                links.erase(link);
                NoteIfEmpty();
            });
        });
    }

    std::map<std::shared_ptr<Mailbox>, SocketIoClient*> clients;  ///< The main thread's.

private:
    void NoteIfEmpty() {
        if (leaving && links.empty()) empty.set_value();
    }

    EventLoop loop;
    std::map<std::shared_ptr<Mailbox>, Link> links;
    bool leaving = false;
    std::promise<void> empty;
};

std::shared_ptr<SocketIoClient::Hub>& SocketIoClient::CurrentHub() {
    static ProcessWide<std::shared_ptr<Hub>> hub;
    return *hub;
}

// A bad address is reported by letter rather than raised here, because nobody can have subscribed
// to onError before the constructor returns. Schemes other than http and ws end the same way.
SocketIoClient::SocketIoClient(const std::string& url, Timing timing) : mailbox(std::make_shared<Mailbox>()) {
    if (!CurrentHub()) CurrentHub() = std::make_shared<Hub>();
    hub = CurrentHub();
    hub->clients.emplace(mailbox, this);

    const std::optional<Url::Parts> server = Url::Split(url);
    if (server && (server->scheme == "http" || server->scheme == "ws"))
        hub->Open(mailbox, *server, timing);
    else
        mailbox->Put({Mailbox::Kind::Failed, "Not a server's address: " + url});
}

void SocketIoClient::On(const std::string& name, std::function<void(const Json&)> handler) {
    OnPacket(name, [handler = std::move(handler)](const SocketIo::Packet& event) { handler(event.Payload()); });
}

void SocketIoClient::OnPacket(const std::string& name, std::function<void(const SocketIo::Packet&)> handler) {
    handlers[name].Add(std::move(handler));
}

void SocketIoClient::Emit(std::string name, Json payload) {
    if (hub) Transmit(SocketIo::Encode(SocketIo::EventPacket(std::move(name), std::move(payload))));
}

void SocketIoClient::EmitVolatile(std::string name, Json payload) {
    if (connected) Emit(std::move(name), std::move(payload));
}

void SocketIoClient::Transmit(std::string message) {
    if (connected) return hub->Send(mailbox, std::move(message));
    // The oldest gives way: with 32 waiting, the 33rd pushes out the first.
    if (backlog.size() == longestBacklog) backlog.pop_front();
    backlog.push_back(std::move(message));
}

// The destructor calls this again after an explicit Close, and the null hub makes that harmless.
// Leaving `clients` is what tells a running Deliver to stop.
void SocketIoClient::Close() {
    if (!hub) return;
    connected = false;
    hub->clients.erase(mailbox);
    hub->Close(mailbox);
    hub = nullptr;
}

bool SocketIoClient::AnyOpen() { return CurrentHub() && !CurrentHub()->clients.empty(); }

void SocketIoClient::DeliverAll() {
    if (!AnyOpen()) return;
    // A copy, since a handler may make or close a client.
    const auto& open = CurrentHub()->clients;
    // A pointer in the copy may be stale by its turn, so the live map is asked first. The copy
    // also keeps each mailbox alive, so no new client's mailbox can take over its address and pass
    // for it.
    for (const auto& [box, client] : std::map(open))
        if (open.contains(box)) client->Deliver();
}

// The check holds its own mailbox pointer and refers to the hub's map, so it works even after a
// handler has destroyed this client. The letters belong to the loop below for the same reason.
void SocketIoClient::Deliver() {
    // A handler may close this client, or destroy it.
    const auto isOpen = [&open = hub->clients, box = mailbox] { return open.contains(box); };

    for (const Mailbox::Letter& letter : mailbox->TakeAll()) {
        switch (letter.kind) {
            case Mailbox::Kind::Connected:
                // Set before the handlers run, so that what they emit is sent directly instead of
                // joining the backlog.
                connected = true;
                onConnected.Raise();
                if (!isOpen()) return;
                for (std::string& message : std::exchange(backlog, {})) Transmit(std::move(message));
                break;
            case Mailbox::Kind::Disconnected:
                // Set first, so that what a handler emits now waits in the backlog.
                connected = false;
                onDisconnected.Raise(letter.reason);
                break;
            case Mailbox::Kind::Failed:
                onError.Raise(letter.reason);
                break;
            case Mailbox::Kind::Received:
                if (const auto found = handlers.find(letter.event.Name()); found != handlers.end())
                    found->second.Raise(letter.event);
                break;
        }
        if (!isOpen()) return;
    }
}
