/*
 * Opens the chat connection, joins the room once connected, and passes received events to the chat
 * list. ConnectChat must run first, because it creates the socket that OnOpen and the handlers
 * dereference.
 */
#include "game/multiplayer/GameChatServer.h"

#include "game/multiplayer/ChatEvents.h"
#include "game/multiplayer/RoomPayload.h"

namespace Kestro::Game {

void GameChatServer::ConnectChat() {
    if (chatServerSo->serverRoom.empty()) {
        Log::Info("chat offline mod");
        btnSendMessage->SetActive(false);
        return;
    }

    const std::string urlServer = "ws://" + chatServerSo->serverIpport + "/socket.io/?EIO=4&transport=websocket";
    socket.emplace(urlServer);
    // The room is joined from OnOpen, so a new connection announces it again.
    socket->onConnected.Add(*this, &GameChatServer::OnOpen);
    ChatEvents::Listen(*socket, canvasChat);
    socket->On("notification",
               [this](const Json& data) { canvasChat->AddChat("notification", RoomPayload::Text(data, "noti")); });
    socket->On("disconnected", [](const Json&) { Log::Info("ChatServer disconnected"); });
    socket->On("dc", [this](const Json&) { socket->Close(); });
}

void GameChatServer::OnOpen() {
    Log::Info("ChatServer connected");
    Log::Info("CHAT Room: {}", chatServerSo->serverRoom);
    socket->Emit("joinchat", Json::Members{{"chatroom", chatServerSo->serverRoom}});
}

void GameChatServer::ChatInputSend() {
    // The optional is empty before ConnectChat has run and while chat is off; Send then gets null
    // and only clears the field.
    ChatEvents::Send(socket ? &*socket : nullptr, *m_InputField, Prefs->ServerNick());
}

}  // namespace Kestro::Game
