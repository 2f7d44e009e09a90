/*
 * Registers the start values of the two network assets; both room names begin empty, which
 * BuildChat takes as having no chat server.
 */
#include "scenes/multiplayer/Multiplayer.h"

#include "game/multiplayer/ChatServerSO.h"
#include "game/multiplayer/GameNetworkSO.h"

using namespace Kestro::SO;

void ShipMultiplayer() {
    // The game starts outside any room.
    Asset<GameNetworkSO>::Ship([](GameNetworkSO& network) {
        network.serverRoom.clear();
        network.coinKontrol = 1;
    });
    Asset<ChatServerSO>::Ship([](ChatServerSO& chat) { chat.serverRoom.clear(); });
}
