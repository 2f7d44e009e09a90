#include "game/multiplayer/ChatEvents.h"

#include "engine/data/Strings.h"
#include "engine/net/SocketIoClient.h"
#include "engine/ui/InputField.h"
#include "game/multiplayer/ChatCanvas.h"
#include "game/startup/PrefsSO.h"

namespace Kestro::Game {

namespace {
constexpr std::size_t longestMessage = 80;  ///< UTF-16 code units that are shown.
}

void ChatEvents::Listen(SocketIoClient& socket, Ref<ChatCanvas> canvasChat) {
    socket.On("chatinfo", [=](const Json& data) { canvasChat->AddChat("info", TextOrEmpty(data, "info")); });
    socket.On("chatmessage", [=](const Json& data) {
        canvasChat->AddChat("msg", Strings::Cut(data.At("msg").AsString(), longestMessage),
                            ShortNick(data.At("nick").AsString()), TextOrEmpty(data, "numb"));
    });
    socket.On("chatking",
              [=](const Json& data) { canvasChat->AddChat("king", ShortNick(data.At("newking").AsString())); });
}

void ChatEvents::Send(SocketIoClient* socket, InputField& field, const std::string& nick) {
    if (!field.Value().empty()) {
        if (socket) socket->Emit("chatmessage", Json::Members{{"msg", field.Value()}, {"nick", ShortNick(nick)}});
        field.Unfocus();
    }
    field.SetValue("");
}

std::string ChatEvents::ShortNick(const std::string& nick) { return Strings::Cut(nick, PrefsSO::longestNick); }

std::string ChatEvents::TextOrEmpty(const Json& payload, std::string_view key) {
    const Json& value = payload.At(key);
    return value.IsString() ? value.AsString() : "";
}

}  // namespace Kestro::Game
