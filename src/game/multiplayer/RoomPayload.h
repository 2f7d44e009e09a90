#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Kestro::Game {

/// How every room and chat event reads what it was sent. A member is of the kind that the event needs, or the event is
/// refused with a JsonError, which the socket logs: a server that sends {"id": 99} is not heard as one that sent an
/// empty id. Only a member that the event can do without may be left out, and null stands for a text only where the
/// room says it may. A number, a flag, a list or a map that must be there is read with Json's own As..., which refuses
/// the wrong kind as well.
namespace RoomPayload {

/// A text that must be there.
const std::string& Text(const Json& payload, std::string_view key);
/// A text that must be there, but may be null, which reads as empty.
std::string TextOrNull(const Json& payload, std::string_view key);

// Members that may be left out, and then read as `absent`.
std::string Text(const Json& payload, std::string_view key, std::string_view absent);
float Number(const Json& payload, std::string_view key, float absent);
int Integer(const Json& payload, std::string_view key, int absent);

}  // namespace RoomPayload
}  // namespace Kestro::Game
