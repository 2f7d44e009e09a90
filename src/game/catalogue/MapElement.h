#pragma once

#include "engine/core/Object.h"
#include "engine/data/Files.h"
#include "engine/render/Texture.h"
#include "game/catalogue/MapListData.h"

/// What a card of a map list shows. The card's texts, hidden ones included, are all that is kept of it.
struct MapElement {
    std::string nick;  ///< With its "by ".
    std::string mapname;
    std::string online;
    Path imgPath;  ///< A picture on the device.
    std::string mapid;
    std::string version;
    std::string localmapname;  ///< Shown in place of `mapname`.
    int featured = 0;
    std::string seasonName;
    int seasonMapIdx = -1;
    bool seasonActive = false;

    static MapElement Of(const MapListMapData& map, std::string_view onlineSuffix);

    /// What a click needs: everything but the online text, the picture and the local name.
    static MapElement ReadFrom(Object& element);
    void WriteTo(Object& element) const;

    /// The catalogue map that it was made of, but for the players online.
    MapListMapData Entry() const;
};

/// Empty when the file is missing or is no picture.
Sprite LoadMapPicture(const Path& path);
