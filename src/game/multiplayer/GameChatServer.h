/*
 * Holds the chat connection as an optional that is filled by a timer after Start and emptied in
 * OnDestroy.
 */
#pragma once

#include <optional>

#include "engine/net/SocketIoClient.h"
#include "engine/ui/InputField.h"
#include "game/multiplayer/ChatCanvas.h"
#include "game/multiplayer/ChatServerSO.h"
#include "game/startup/PrefsSO.h"

namespace Kestro::Game {

/// The client of the chat server, on a socket of its own.
class GameChatServer : public Component {
public:
    Asset<PrefsSO> Prefs;
    Asset<SO::ChatServerSO> chatServerSo;
    Ref<ChatCanvas> canvasChat;
    Ref<Object> btnSendMessage;
    Ref<InputField> m_InputField;

    void ChatInputSend();
    void ChatInputFocus() { m_InputField->Focus(); }

    void Start() override { After(1, &GameChatServer::ConnectChat); }
    // The socket's handlers capture `this`, so it is destroyed here, while the component and the
    // members they use still exist.
    void OnDestroy() override { socket.reset(); }

private:
    void ConnectChat();
    void OnOpen();

    std::optional<SocketIoClient> socket;
};

}  // namespace Kestro::Game
