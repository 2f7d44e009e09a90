#include "engine/net/Packets.h"

#include <algorithm>
#include <charconv>

namespace {

template <class Type>
char DigitOf(Type type) {
    return static_cast<char>('0' + static_cast<int>(type));
}

template <class Type>
Type TakeType(std::string_view& text, Type last) {
    if (text.empty() || text.front() < '0' || text.front() > DigitOf(last)) throw PacketError("Unknown packet type");
    const auto type = static_cast<Type>(text.front() - '0');
    text.remove_prefix(1);
    return type;
}

/// Takes what stands before `end`, or everything, off the front of `text`.
std::string_view TakeUpTo(std::string_view& text, char end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

std::string EngineIo::Encode(const Packet& packet) { return DigitOf(packet.type) + packet.data; }

EngineIo::Packet EngineIo::Decode(std::string_view text) {
    const Type type = TakeType(text, Type::Noop);
    return {type, std::string(text)};
}

std::string EngineIo::EncodePayload(const std::vector<Packet>& packets) {
    std::string body;
    for (const Packet& packet : packets) {
        if (!body.empty()) body += separator;
        body += Encode(packet);
    }
    return body;
}

std::vector<EngineIo::Packet> EngineIo::DecodePayload(std::string_view body) {
    std::vector<Packet> packets;
    do packets.push_back(Decode(TakeUpTo(body, separator)));
    while (!body.empty());
    return packets;
}

const Json& SocketIo::Packet::Payload() const {
    static const Json none;
    return data.AsArray().size() > 1 ? data.AsArray()[1] : none;
}

SocketIo::Packet SocketIo::EventPacket(std::string name, Json payload) {
    Json::Array data;
    data.emplace_back(std::move(name));
    data.push_back(std::move(payload));
    return {Type::Event, std::move(data)};
}

std::string SocketIo::Encode(const Packet& packet) {
    std::string text(1, DigitOf(packet.type));
    if (packet.nameSpace != "/") text += packet.nameSpace + ',';
    if (packet.ackId) text += std::to_string(*packet.ackId);
    if (!packet.data.IsNull()) text += packet.data.Text();
    return text;
}

SocketIo::Packet SocketIo::Decode(std::string_view text) {
    Packet packet{TakeType(text, Type::ConnectError)};
    if (text.starts_with('/')) packet.nameSpace = TakeUpTo(text, ',');

    int id = 0;
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id); error == std::errc()) {
        packet.ackId = id;
        text.remove_prefix(end - text.data());
    }

    try {
        if (!text.empty()) packet.data = Json::Parse(text);
    } catch (const JsonError& error) {
        throw PacketError(error.what());
    }

    const bool named = packet.data.IsArray() && !packet.data.AsArray().empty() && packet.data.AsArray()[0].IsString();
    if (packet.type == Type::Event && !named) throw PacketError("An event has no name");
    return packet;
}
