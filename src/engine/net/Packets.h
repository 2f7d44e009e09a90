#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

// The text forms of Socket.IO 5 and of Engine.IO 4, which carries it. For clients and servers alike, on any thread.

struct PacketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace EngineIo {

enum class Type { Open, Close, Ping, Pong, Message, Upgrade, Noop };

struct Packet {
    Type type;
    std::string data;

    bool operator==(const Packet&) const = default;
};

/// One WebSocket message.
std::string Encode(const Packet& packet);
/// Throws PacketError.
Packet Decode(std::string_view text);

/// Stands between the packets in the body of a long-polling request or reply.
inline constexpr char separator = '\x1e';

/// Starts a binary packet in a body, in base64.
inline constexpr char binaryMark = 'b';

std::string EncodePayload(const std::vector<Packet>& packets);
/// Leaves binary packets out, as a WebSocket leaves out binary frames: only text is carried. Throws PacketError.
std::vector<Packet> DecodePayload(std::string_view body);

/// The data of the Open packet, as a record.
struct Handshake {
    std::string sid;
    std::vector<std::string> upgrades;
    int pingInterval = 25'000;  ///< Milliseconds.
    int pingTimeout = 20'000;   ///< Milliseconds.
    int maxPayload = 1'000'000;

    constexpr void Fields(auto& field) {
        field("sid", sid);
        field("upgrades", upgrades);
        field("pingInterval", pingInterval);
        field("pingTimeout", pingTimeout);
        field("maxPayload", maxPayload);
    }
};

}  // namespace EngineIo

namespace SocketIo {

enum class Type { Connect, Disconnect, Event, Ack, ConnectError };

/// The data of an Engine.IO Message.
struct Packet {
    Type type;
    Json data;  ///< Null for none. An event's is its name followed by its arguments.
    std::string nameSpace = "/";
    std::optional<int> ackId;

    bool operator==(const Packet&) const = default;

    // Of an event.
    const std::string& Name() const { return data.AsArray().front().AsString(); }
    /// The first argument; null when there is none.
    const Json& Payload() const;
};

Packet EventPacket(std::string name, Json payload);

std::string Encode(const Packet& packet);
/// Throws PacketError for what the protocol does not allow, binary packets included. What it gives encodes back to
/// the same packet.
Packet Decode(std::string_view text);

/// Ready for the transport.
inline EngineIo::Packet AsMessage(const Packet& packet) { return {EngineIo::Type::Message, Encode(packet)}; }

}  // namespace SocketIo
