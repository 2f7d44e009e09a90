/*
 * Handles two events of a chat client: one hands a message on for relaying, the other joins a room
 * and tells the newcomer the player count when it exceeds one.
 */
#include "services/rooms/ChatServer.h"

namespace Services {

void ChatServer::OnEvent(Client& client, const std::string& event, const Json& payload) {
    if (event == "chatmessage") {
        RelayChatMessage(client, payload);
    } else if (event == "joinchat") {
        Join(client, payload.At("chatroom"));
        if (const std::size_t players = Members(client.room).size(); players > 1)
            client.Emit("notification", {{"noti", fmt::format("{} players are in this room", players)}});
    }
}

}  // namespace Services
