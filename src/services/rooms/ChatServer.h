#pragma once

#include "services/rooms/SocketServer.h"

namespace Services {

/// Passes each line on to everyone in the sender's chat room, the sender included.
class ChatServer : public SocketServer {
public:
    using SocketServer::SocketServer;

private:
    void OnEvent(Client& client, const std::string& event, const Json& payload) override;
};

}  // namespace Services
