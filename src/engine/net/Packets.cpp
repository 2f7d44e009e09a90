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
    do {
        const std::string_view text = TakeUpTo(body, separator);
        if (!text.starts_with(binaryMark)) packets.push_back(Decode(text));
    } while (!body.empty());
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

    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    if (!digits.empty()) {
        int id = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc())
            throw PacketError("The ack id is too large");
        packet.ackId = id;
        text.remove_prefix(digits.size());
    }

    try {
        if (!text.empty()) packet.data = Json::Parse(text);
    } catch (const JsonError& error) {
        throw PacketError(error.what());
    }

    // Anything else would be read back differently: a number, for one, as an ack id.
    const Json& data = packet.data;
    const bool named = data.IsArray() && !data.AsArray().empty() && data.AsArray()[0].IsString();
    if (!data.IsNull() && !data.IsObject() && !data.IsArray())
        throw PacketError("The data is neither object nor array");
    if (packet.type == Type::Event && !named) throw PacketError("An event has no name");
    if (packet.type == Type::Ack && !data.IsArray()) throw PacketError("An ack holds no array");
    if (packet.type == Type::Connect && data.IsArray()) throw PacketError("A connection's data is no object");
    if (packet.type == Type::ConnectError && !data.IsObject()) throw PacketError("A refusal holds no object");
    return packet;
}
