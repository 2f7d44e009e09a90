/*
 * Connects a chat socket to the on-screen list: incoming events become ChatCanvas lines, and typed
 * text becomes an outgoing "chatmessage". It keeps no state of its own, so the room client and the
 * chat client both use it with their own socket and list.
 */
#include "game/multiplayer/ChatEvents.h"

#include "engine/data/Strings.h"
#include "engine/net/SocketIoClient.h"
#include "engine/ui/InputField.h"
#include "game/multiplayer/ChatCanvas.h"
#include "game/multiplayer/RoomPayload.h"
#include "game/startup/PrefsSO.h"

namespace Kestro::Game {

namespace {
constexpr std::size_t longestMessage = 80;  ///< UTF-16 code units that are shown.
}

void ChatEvents::Listen(SocketIoClient& socket, Ref<ChatCanvas> canvasChat) {
    socket.On("chatinfo", [=](const Json& data) { canvasChat->AddChat("info", RoomPayload::Text(data, "info")); });
    // The length limit is applied on receipt, since Send puts the field's whole value on the wire.
    socket.On("chatmessage", [=](const Json& data) {
        canvasChat->AddChat("msg", Strings::Cut(RoomPayload::Text(data, "msg"), longestMessage),
                            ShortNick(RoomPayload::Text(data, "nick")), RoomPayload::TextOrNull(data, "numb"));
    });
    socket.On("chatking",
              [=](const Json& data) { canvasChat->AddChat("king", ShortNick(RoomPayload::Text(data, "newking"))); });
}

void ChatEvents::Send(SocketIoClient* socket, InputField& field, const std::string& nick) {
    // Text without a socket is dropped, yet the field is still unfocused and cleared. An empty
    // field keeps its focus.
    if (!field.Value().empty()) {
        if (socket) socket->Emit("chatmessage", Json::Members{{"msg", field.Value()}, {"nick", ShortNick(nick)}});
        field.Unfocus();
    }
    field.SetValue("");
}

std::string ChatEvents::ShortNick(const std::string& nick) { return Strings::Cut(nick, PrefsSO::longestNick); }

}  // namespace Kestro::Game
