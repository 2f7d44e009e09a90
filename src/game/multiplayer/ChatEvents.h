#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

class InputField;
class SocketIoClient;

namespace Kestro::Game {

class ChatCanvas;

/// What the room socket and the chat socket have in common.
namespace ChatEvents {

/// Shows the socket's "chatinfo", "chatmessage" and "chatking" in the list.
void Listen(SocketIoClient& socket, Ref<ChatCanvas> canvasChat);

/// Sends what has been typed, if there is anything and a socket to send it on, and clears the field.
void Send(SocketIoClient* socket, InputField& field, const std::string& nick);

std::string ShortNick(const std::string& nick);

}  // namespace ChatEvents
}  // namespace Kestro::Game
