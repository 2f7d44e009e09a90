#pragma once

#include <optional>
#include <string>

#include "engine/net/Http.h"

namespace Kestro::Mainmenu {

struct ResultMapUpload {
    std::string ip;
    std::string res;  ///< "success" when the map was stored.
    std::string map, nick;
    std::string error;

    constexpr void Fields(auto& field) {
        field("ip", ip);
        field("res", res);
        field("map", map);
        field("nick", nick);
        field("error", error);
    }
};

/// A map on its way to the catalogue.
struct MapUpload {
    std::string mapName, nickName;
    std::string mapData;           ///< The map's file.
    std::string imgData;           ///< A JPEG.
    std::optional<int> propCount;  ///< With it goes the application's version.

    static std::string UrlOf(const std::string& mapName);

    /// Why it may not be sent, in words for the player. Absent when it may.
    std::optional<std::string> Objection() const;
    Http::Request Request() const;
};

}  // namespace Kestro::Mainmenu
