/*
 * Spreads one room over the shared chat, network and invitation state. The chat room's name joins
 * server and map, so "eu" and "loop" give "eu-loop".
 */
#include "game/multiplayer/JoinSetup.h"

#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/InviteUI.h"

using Kestro::SO::ChatServerSO;
using Kestro::SO::GameNetworkSO;

void JoinSetup::Join(const Room& room) {
    ChatServerSO::i->serverIpport = room.chatAddress;
    ChatServerSO::i->serverRoom = room.server + "-" + room.name;
    GameNetworkSO::i->serverIpport = room.address;
    GameNetworkSO::i->serverRoom = room.name;
    InviteUI::ServerName = room.server;
    InviteUI::RoomName = room.name;
}

void JoinSetup::Leave() {
    Join({});
    // Joining two empty names has just left "-" here, which would not read as empty.
    ChatServerSO::i->serverRoom.clear();
}

bool JoinSetup::HasRoom() { return !GameNetworkSO::i->serverRoom.empty(); }
