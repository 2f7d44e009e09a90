#include "game/catalogue/MapListData.h"

#include "game/startup/LastMapSO.h"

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
