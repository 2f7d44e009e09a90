/*
 * Opens one socket when the component starts and logs what comes back: connection, errors and two
 * kinds of greeting. The url is read once, in Start, so a later change has no effect.
 */
#include "game/multiplayer/RoomSocketProbe.h"

#include "game/multiplayer/RoomPayload.h"

void Kestro::Game::Multiplayer::RoomSocketProbe::Start() {
    Log::Info("mmmm 2");
    socket.emplace(url);
    socket->onConnected.Add([] { Log::Info("connected"); });
    socket->onDisconnected.Add([](const std::string&) { Log::Info("Disconnected!"); });
    socket->onError.Add([](const std::string& error) { Log::Warning("Error: {}", error); });

    socket->On("register", [](const Json& data) {
        Log::Info("on register 22");
        Log::Info("id: {}", Kestro::Game::RoomPayload::Text(data, "id"));
    });
    socket->OnPacket("register2", [](const SocketIo::Packet& event) {
        Log::Info("on register");
        const Json::Array& parts = event.data.AsArray();  // The name comes first.
        // Logs at most two parts after the name and stops early in a short packet: with one
        // argument the size is 2, and only parts[1] is read.
        for (std::size_t i = 1; i <= 2 && i < parts.size(); ++i) Log::Info("{}", parts[i].Text());
    });
}
