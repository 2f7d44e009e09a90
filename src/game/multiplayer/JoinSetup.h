#pragma once

#include <string>

/// Says where the next game scene plays. Every road to it calls Join or Leave first.
namespace JoinSetup {

struct Room {
    std::string server;       ///< The server's name.
    std::string name;         ///< The catalogue map's name.
    std::string address;      ///< The room server, as "host:port".
    std::string chatAddress;  ///< The chat server, as "host:port".
};

void Join(const Room& room);

/// For a local map: no room, no chat and no room code.
void Leave();

/// Whether the map in play has a room, and with it other players, ghosts and a room code.
bool HasRoom();

}  // namespace JoinSetup
