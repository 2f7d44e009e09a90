#pragma once

#include <string>

#include "engine/core/StateAsset.h"

namespace Kestro::SO {

/// The chat room that the next game scene joins. JoinSetup writes it.
struct ChatServerSO : StateAsset {
    static constexpr Asset<ChatServerSO> i{};

    std::string serverIpport = "localhost:3001";  ///< "host:port".
    std::string serverRoom = "eu1a-testmap";      ///< "server-room"; empty turns the chat off.
};

}  // namespace Kestro::SO
