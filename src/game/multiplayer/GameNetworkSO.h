#pragma once

#include <string>

#include "engine/core/StateAsset.h"

namespace Kestro::SO {

/// The room that the next game scene joins. JoinSetup writes it.
struct GameNetworkSO : StateAsset {
    static constexpr Asset<GameNetworkSO> i{};

    std::string serverIpport = "localhost:3000";  ///< "host:port".
    std::string serverRoom = "testmap";           ///< The catalogue map's name; empty outside any room.
    int coinKontrol = 0;                          ///< "Coin check": a value by which the server may know our clients.
};

}  // namespace Kestro::SO
