#pragma once

#include "services/rooms/Attendance.h"
#include "services/rooms/SocketServer.h"
#include "services/store/Store.h"

namespace Services {

/// Shows the players of a room to each other, and keeps its best times.
class RoomServer : public SocketServer {
public:
    RoomServer(const SessionLimits& limits, Store& store, Attendance& attendance)
        : SocketServer(limits), store(store), attendance(attendance) {}

    void OnTick() override;

private:
    struct Player {
        Json pose, info;       ///< Null until it has sent one.
        int poseTicks = 0;     ///< How many more times the pose goes out.
        bool crowned = false;  ///< Its last run was the room's best, and the chat has not heard yet.
    };

    struct Room {
        std::map<std::string, Player> players;
        int ticksToInfo = 0;
        int ticksToAllPoses = 0;
    };

    void OnConnect(Client& client) override;
    void OnEvent(Client& client, const std::string& event, const Json& payload) override;
    void OnLeave(Client& client, const std::string& room) override;

    void OnJoin(Client& client, const Json& payload);
    void OnMove(Room& room, Player& player, const Json& payload);
    void OnInfo(Client& client, Room& room, Player& player, const Json& payload);
    void OnScore(Client& client, Player& player, const Json& payload);

    void SendPoses(const std::string& name, Room& room);
    void SendInfo(const std::string& name, Room& room);
    Json::Array ScoreRows(const std::string& room);

    Store& store;
    Attendance& attendance;
    std::map<std::string, Room> rooms;
};

}  // namespace Services
