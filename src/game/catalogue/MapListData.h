#pragma once

#include <string>
#include <vector>

#include "game/multiplayer/JoinSetup.h"

/// One map of the catalogue.
struct MapListMapData {
    std::string name;  ///< The key of the match lookup, the recent maps and moderation.
    std::string nick;
    std::string id;  ///< Names the map's file and its picture.
    std::string version;
    std::string seasonname;
    int online = 0;
    int featured = 0;
    int seasonidx = 0;
    bool seasonactive = false;

    /// Records it in LastMapSO.
    void NoteAsLastMap() const;

    constexpr void Fields(auto& field) {
        field("name", name);
        field("nick", nick);
        field("id", id);
        field("version", version);
        field("seasonname", seasonname);
        field("online", online);
        field("featured", featured);
        field("seasonidx", seasonidx);
        field("seasonactive", seasonactive);
    }
};

/// One page of a list.
struct MapListData {
    std::vector<MapListMapData> data;
    std::string type;
    std::string res;

    /// Keeps no more maps than were asked for, whatever the service sent, and logs how many it dropped.
    void KeepFirst(int asked);

    constexpr void Fields(auto& field) {
        field("data", data);
        field("type", type);
        field("res", res);
    }
};

/// Where a map is played.
struct MapInfoData {
    std::string type;
    std::string map;  ///< The room's name.
    int online = 0;
    std::string servername;
    std::string ipport;
    std::string chatipport;

    JoinSetup::Room Room() const {
        return {.server = servername, .name = map, .address = ipport, .chatAddress = chatipport};
    }

    constexpr void Fields(auto& field) {
        field("type", type);
        field("map", map);
        field("online", online);
        field("servername", servername);
        field("ipport", ipport);
        field("chatipport", chatipport);
    }
};

struct MapInfoResultData {
    MapInfoData result;

    constexpr void Fields(auto& field) { field("result", result); }
};
