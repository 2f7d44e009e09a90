/*
 * Reads payload members strictly: a required one goes through At and an optional one through Find.
 * The default stands in only for a member that is left out, never for one of the wrong kind.
 */
#include "game/multiplayer/RoomPayload.h"

#include <fmt/format.h>

namespace Kestro::Game {

// The result refers to the string inside the payload, so it must not outlive it.
const std::string& RoomPayload::Text(const Json& payload, std::string_view key) {
    const Json& member = payload.At(key);
    if (!member.IsString()) throw JsonError(fmt::format("JSON member \"{}\" is not a string", key));
    return member.AsString();
}

std::string RoomPayload::TextOrNull(const Json& payload, std::string_view key) {
    return payload.At(key).IsNull() ? "" : Text(payload, key);
}

std::string RoomPayload::Text(const Json& payload, std::string_view key, std::string_view absent) {
    // A member that is there goes through the strict Text: a number 7 throws and does not become
    // `absent`.
    return payload.Find(key) ? Text(payload, key) : std::string(absent);
}

float RoomPayload::Number(const Json& payload, std::string_view key, float absent) {
    const Json* member = payload.Find(key);
    return member ? member->AsFloat() : absent;
}

int RoomPayload::Integer(const Json& payload, std::string_view key, int absent) {
    const Json* member = payload.Find(key);
    return member ? member->AsInt() : absent;
}

}  // namespace Kestro::Game
