#include "game/editor/MapApiManager.h"

#include "game/editor/MapUpload.h"
#include "game/startup/WebRequest.h"

namespace Kestro::Mainmenu {

void MapApiManager::Update() {
    if (std::exchange(b_saveMap, false)) StartRoutine(SaveMap());
    if (std::exchange(b_getMap, false)) StartRoutine(GetMap());
}

Routine MapApiManager::SaveMap() {
    const MapUpload upload{mapName, nickName, mapData, imgData};
    co_await WebRequest(upload.Request());
}

Routine MapApiManager::GetMap() { resMapData = co_await WebRecord<ResultMapData>(MapUpload::UrlOf(mapName)); }

}  // namespace Kestro::Mainmenu
