/*
 * Turns HTTP requests and WebSockets into sessions, and the messages of those sessions into
 * Socket.IO events for a derived server. A session belongs to a Client in `clients`; its receiver
 * finds that Client by session id and calls OnMessage, which handles connecting and disconnecting
 * and passes events on to OnEvent. Rooms are a second index, `membersByRoom`, of pointers into
 * `clients`, so a Client must leave its room before it is erased. A closed session keeps its
 * Client until the next OnTick.
 */
#include "services/rooms/SocketServer.h"

#include "engine/data/Strings.h"

namespace Services {
namespace {

constexpr std::size_t maxRoomNameBytes = 200;
constexpr std::size_t messageLength = 80;
constexpr int broadcastBurst = 20;  ///< After these, a client gets one through per tick.

bool SpeaksOurProtocol(const Request& request) {
    return request.Segments() == std::vector<std::string>{"socket.io"} && request.Query()["EIO"] == "4";
}

EngineIo::Packet EventMessage(std::string event, Json::Members payload) {
    return SocketIo::AsMessage(SocketIo::EventPacket(std::move(event), std::move(payload)));
}

}  // namespace

void SocketServer::Client::Emit(std::string event, Json::Members payload) const {
    session->Send(EventMessage(std::move(event), std::move(payload)));
}

void SocketServer::OnRequest(const Request& request, Respond respond) {
    const Form query = request.Query();
    if (!SpeaksOurProtocol(request) || query["transport"] != "polling") throw HttpError(400, "Not Engine.IO 4");
    // A GET without a session id opens a session, a GET with one waits for packets, and other
    // methods deliver packets.
    if (!query.Has("sid") && request.method == "GET") {
        SocketSession* session = NewSession(request);
        if (!session) throw HttpError(503, "The server is full");
        return session->OpenByPolling(std::move(respond));
    }

    SocketSession* session = FindSession(query);
    if (!session) throw HttpError(400, "Session ID unknown");
    if (request.method == "GET") return session->Poll(std::move(respond));
    session->Post(request);
    // Post throws when it refuses a body, so "ok" is sent only for one that was taken in.
    respond({"ok", 200, "text/plain"});
}

void SocketServer::OnWebSocket(const Request& request, std::shared_ptr<WebSocket> socket) {
    if (!SpeaksOurProtocol(request)) return socket->Close();
    const Form query = request.Query();
    // A session id means an upgrade from polling. If that session is unknown the socket is closed,
    // and no new session is opened in its place.
    if (SocketSession* session = FindSession(query))
        session->BeginUpgrade(std::move(socket));
    else if (SocketSession* opened = query.Has("sid") ? nullptr : NewSession(request))
        opened->OpenOn(std::move(socket));
    else
        socket->Close();
}

// Closed sessions are removed only here, so that no send ever changes a room that is being walked.
void SocketServer::OnTick() {
    const auto now = std::chrono::steady_clock::now();
    for (auto entry = clients.begin(); entry != clients.end();) {
        Client& client = entry->second;
        // Gives back one broadcast per tick, down to zero, so unused ticks never add up to more
        // than the burst.
        client.recentBroadcasts = std::max(client.recentBroadcasts - 1, 0);
        client.session->Tick();
        // Closing here, before the check below, lets a client that never connected be removed in
        // the same pass.
        if (client.id.empty() && now - client.unconnectedSince > connectTimeout) client.session->Close();
        if (client.session->IsClosed()) {
            // Must come before the erase, since the room still points to this Client. The others
            // in the room are told from here, through OnLeave.
            Leave(client);
            entry = clients.erase(entry);
        } else {
            ++entry;
        }
    }
}

SocketSession* SocketServer::NewSession(const Request& request) {
    Admission::Ticket place = places.Admit(boost::asio::ip::make_address(request.clientAddress));
    if (!place) return nullptr;
    // The receiver looks its Client up by session id on each message, because the Client is made
    // only after the session that names it.
    const auto session = std::make_shared<SocketSession>(
        [this](SocketSession& from, const std::string& message) { OnMessage(clients.at(from.sid), message); });
    // A std::map does not move its entries when others come or go, so the pointers kept by rooms
    // stay valid until this entry is erased.
    Client& client = clients[session->sid];
    client.session = session;
    client.place = std::move(place);
    return session.get();
}

SocketSession* SocketServer::FindSession(const Form& query) {
    const auto found = clients.find(query["sid"]);
    // A closed session stays in the map until the next tick, but is treated as unknown from the
    // moment it closes.
    return found == clients.end() || found->second.session->IsClosed() ? nullptr : found->second.session.get();
}

void SocketServer::OnMessage(Client& client, const std::string& message) {
    using SocketIo::Type;
    const SocketIo::Packet packet = SocketIo::Decode(message);
    const bool connected = !client.id.empty();
    if (packet.nameSpace != "/") {
        // The only namespace is the main one. A client that asks for another is told so, and may go on in this one.
        if (packet.type != Type::Connect) return client.session->Close();
        const SocketIo::Packet refusal{Type::ConnectError, Json::Members{{"message", "Invalid namespace"}},
                                       packet.nameSpace};
        client.session->Send(SocketIo::AsMessage(refusal));
    } else if (packet.type == Type::Event && connected) {
        OnEvent(client, packet.Name(), packet.Payload());
    } else if (packet.type == Type::Connect && !connected) {
        client.id = RandomId();
        // This is the public id, not the session id. The reply goes out before OnConnect, so
        // events sent from there arrive after it.
        client.session->Send(SocketIo::AsMessage({Type::Connect, Json::Members{{"sid", client.id}}}));
        OnConnect(client);
    } else if (packet.type == Type::Disconnect && connected) {
        // It leaves the namespace and keeps its connection, on which it may connect again, under a new id.
        Leave(client);
        // Cleared only after Leave, because OnLeave still needs the id to find the player and to
        // tell the others who went.
        client.id.clear();
        client.unconnectedSince = std::chrono::steady_clock::now();
    } else {
        // Events before connecting, a second connect and types not handled above end the session.
        client.session->Close();
    }
}

void SocketServer::Join(Client& client, const Json& roomName) {
    const std::string& room = roomName.AsString();
    if (room.empty() || room.size() > maxRoomNameBytes) throw PacketError("Not a room's name");
    // Leaving comes before the lookup below: a lone member who joins the same room again erases
    // its entry, and a reference taken earlier would dangle.
    Leave(client);
    auto& members = membersByRoom[room];
    // Numbers are reused: with 1 and 3 taken, the newcomer gets 2.
    for (client.number = 1; members.contains(client.number);) ++client.number;
    members[client.number] = &client;
    client.room = room;
}

void SocketServer::Leave(Client& client) {
    // Emptying the name first makes a second call do nothing, so a client that has left its room
    // can be removed later without another OnLeave.
    const std::string room = std::exchange(client.room, "");
    if (room.empty()) return;
    membersByRoom.at(room).erase(client.number);
    if (membersByRoom.at(room).empty()) membersByRoom.erase(room);
    OnLeave(client, room);
}

const std::map<int, SocketServer::Client*>& SocketServer::Members(const std::string& room) const {
    static const std::map<int, Client*> nobody;
    const auto found = membersByRoom.find(room);
    return found == membersByRoom.end() ? nobody : found->second;
}

void SocketServer::Broadcast(const std::string& room, std::string event, Json::Members payload, const Client* except) {
    // The packet is built once and shared by all receivers. A Send that closes a session does not
    // change the members, so the loop stays valid.
    const EngineIo::Packet packet = EventMessage(std::move(event), std::move(payload));
    for (const auto& [number, member] : Members(room))
        if (member != except) member->session->Send(packet);
}

bool SocketServer::MayBroadcast(Client& client) {
    // Twenty calls in a row pass and the next is refused. One tick brings the count to 19, and one
    // more passes. A refused call does not count.
    if (client.room.empty() || client.recentBroadcasts >= broadcastBurst) return false;
    ++client.recentBroadcasts;
    return true;
}

void SocketServer::RelayChatMessage(Client& client, const Json& payload) {
    if (!MayBroadcast(client)) return;
    Broadcast(client.room, "chatmessage",
              {{"msg", Label(payload, "msg", messageLength)},
               {"nick", Label(payload, "nick", nickLength)},
               {"numb", std::to_string(client.number)}});
}

std::string SocketServer::Label(const Json& payload, std::string_view key, std::size_t length) {
    return Strings::OneLine(Strings::Cut(payload.At(key).AsString(), length));
}

}  // namespace Services
