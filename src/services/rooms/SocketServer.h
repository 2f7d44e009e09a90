#pragma once

#include <map>

#include "services/Settings.h"
#include "services/rooms/SocketSession.h"

namespace Services {

/// Socket.IO with rooms: what the room server and the chat server have in common.
class SocketServer : public Site {
public:
    explicit SocketServer(const SessionLimits& limits)
        : places({limits.total, limits.perAddress}), connectTimeout(limits.connectTimeout) {}

    void OnRequest(const Request& request, Respond respond) override;
    void OnWebSocket(const Request& request, std::shared_ptr<WebSocket> socket) override;
    void OnTick() override;

protected:
    struct Client {
        void Emit(std::string event, Json::Members payload) const;

        std::shared_ptr<SocketSession> session;
        Admission::Ticket place;
        std::string id;  ///< Public. Empty while it is not connected.
        /// Since it opened, or last left the namespace.
        std::chrono::steady_clock::time_point unconnectedSince = std::chrono::steady_clock::now();
        std::string room;  ///< Empty while it is in none.
        int number = 0;    ///< The lowest that was free in its room, from 1.
        int recentBroadcasts = 0;
    };

    virtual void OnConnect(Client&) {}
    /// An exception drops the sender.
    virtual void OnEvent(Client& client, const std::string& event, const Json& payload) = 0;
    /// The client is no longer among that room's members.
    virtual void OnLeave(Client&, const std::string& /*room*/) {}

    /// Leaves the room it was in.
    void Join(Client& client, const Json& roomName);
    const std::map<int, Client*>& Members(const std::string& room) const;
    void Broadcast(const std::string& room, std::string event, Json::Members payload, const Client* except = nullptr);

    /// Whether the client is in a room and is not flooding it. Each call counts as one broadcast.
    bool MayBroadcast(Client& client);
    void RelayChatMessage(Client& client, const Json& payload);

    /// A client's text, on one line and at most that long.
    static std::string Label(const Json& payload, std::string_view key, std::size_t length);
    static constexpr std::size_t nickLength = 15;

private:
    /// Null when there is no place for another session from there.
    SocketSession* NewSession(const Request& request);
    SocketSession* FindSession(const Form& query);
    void OnMessage(Client& client, const std::string& message);
    void Leave(Client& client);

    Admission places;
    const std::chrono::milliseconds connectTimeout;
    std::map<std::string, Client> clients;                        ///< By session id.
    std::map<std::string, std::map<int, Client*>> membersByRoom;  ///< By their numbers.
};

}  // namespace Services
