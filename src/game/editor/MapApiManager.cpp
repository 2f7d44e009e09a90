/*
 * Starts an upload or a download when its flag is set, with the requests and addresses built by
 * MapUpload.
 */
#include "game/editor/MapApiManager.h"

#include "game/editor/MapUpload.h"
#include "game/startup/WebRequest.h"

namespace Kestro::Mainmenu {

void MapApiManager::Update() {
    // Clearing the flag while reading it starts one routine per setting, not one per frame.
    if (std::exchange(b_saveMap, false)) StartRoutine(SaveMap());
    if (std::exchange(b_getMap, false)) StartRoutine(GetMap());
}

Routine MapApiManager::SaveMap() {
    // The propCount is left absent, so the form carries neither it nor the application's version.
    const MapUpload upload{mapName, nickName, mapData, imgData};
    return WebCall<std::string>(upload.Request(), {.text = ReplyLog::Text::Hidden},
                                [](std::string, const std::string&) {});
}

Routine MapApiManager::GetMap() {
    return WebCall<ResultMapData>(Http::Get(MapUpload::UrlOf(mapName)), {.text = ReplyLog::Text::Hidden},
                                  [this](ResultMapData reply, const std::string&) { resMapData = std::move(reply); });
}

}  // namespace Kestro::Mainmenu
