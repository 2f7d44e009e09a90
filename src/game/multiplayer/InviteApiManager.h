#pragma once

#include "engine/core/Component.h"
#include "game/startup/ApiConfigSO.h"

struct GetCodeData {
    int _id = 0;  ///< The room code.

    constexpr void Fields(auto& field) { field("_id", _id); }
};

struct GetCodeResult {
    GetCodeData doc;  ///< A reply without one names the room 0.

    constexpr void Fields(auto& field) { field("doc", doc); }
};

struct GetRoomData {
    std::string room, server;
    std::string ipport, chatipport;  ///< The room server and the chat server, as "host:port".
    std::string mapid, mapver, mapname;
    std::string nick;  ///< The map's author.
    int featured = 0;

    constexpr void Fields(auto& field) {
        field("room", room);
        field("server", server);
        field("ipport", ipport);
        field("chatipport", chatipport);
        field("mapid", mapid);
        field("mapver", mapver);
        field("mapname", mapname);
        field("nick", nick);
        field("featured", featured);
    }
};

struct GetRoomResult {
    std::string error;  ///< Empty on success.
    GetRoomData doc;

    constexpr void Fields(auto& field) {
        field("error", error);
        field("doc", doc);
    }
};

/// The client of the room-code service. A failure is logged, and ends the routine and its waiter without a callback.
class InviteApiManager : public Component {
public:
    Asset<ApiConfigSO> apiConfigSO;

    Routine GetCodeRoutine(std::string server, std::string room, std::function<void(const GetCodeResult&)> cb);
    Routine GetRoomRoutine(std::string code, std::function<void(const GetRoomResult&)> cb);

    GetCodeResult resGetCode;  ///< The last code read.
    GetRoomResult resGetRoom;  ///< The last room read.
};
