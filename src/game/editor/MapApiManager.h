#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kestro::Mainmenu {

struct ResultMapData {
    std::string res, map, data;

    constexpr void Fields(auto& field) {
        field("res", res);
        field("map", map);
        field("data", data);
    }
};

/// A developer's probe of the upload service. It does nothing until one of its flags is set, and then clears it.
class MapApiManager : public Component {
public:
    bool b_saveMap = false;  ///< Uploads the fields below.
    bool b_getMap = false;   ///< Fetches the map named `mapName` into `resMapData`.

    std::string mapName = "testmap", nickName = "testnick";
    std::string imgData, mapData;
    ResultMapData resMapData;

    void Update() override;

private:
    Routine SaveMap();
    Routine GetMap();
};

}  // namespace Kestro::Mainmenu
