#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/SocketIoClient.h"

namespace Kestro::Game::Multiplayer {

/// A developer's tool, in no scene of the game: put it on any object to see in the log how a room server greets us.
class RoomSocketProbe : public Component {
public:
    std::string url = "http://localhost:3000/socket.io/";

    void Start() override;
    void OnDestroy() override { socket.reset(); }

private:
    std::optional<SocketIoClient> socket;
};

}  // namespace Kestro::Game::Multiplayer
