/*
 * Cuts a page of maps to the size asked for, and copies a chosen map's details into the shared
 * record of the last map.
 */
#include "game/catalogue/MapListData.h"

#include "engine/core/Log.h"
#include "game/startup/LastMapSO.h"

void MapListData::KeepFirst(int asked) {
    // A negative number becomes 0 first; converted directly to `size_t`, -1 would allow a page of
    // any size.
    const std::size_t most = std::max(asked, 0);
    if (data.size() <= most) return;
    Log::Warning("#ml# {} maps came where {} were asked for: {} dropped", data.size(), most, data.size() - most);
    data.resize(most);
}

void MapListMapData::NoteAsLastMap() const {
    LastMapSO& last = *LastMapSO::i;
    last.LastMapName = name;
    last.LastMapId = id;
    last.LastMapNick = nick;
    last.LastMapVersion = version;
    last.LastMapFeatured = std::to_string(featured);
    last.LastMapSeasonName = seasonname;
    last.LastMapSeasonMapIdx = std::to_string(seasonidx);
}
