#include "game/catalogue/MapMatchApiManager.h"

#include "engine/core/Log.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

Routine MapMatchApiManager::GetMapMatchInfoRoutine(std::string mapname,
                                                   std::function<void(const MapInfoResultData&)> cb) {
    const std::string url = apiConfigSO->urlMapMatchApi + Url::EscapeSegment(mapname);
    Log::Warning("match url: {}", url);
    WebRecord<MapInfoResultData> request(url);
    request.LogsReply("GetMapMatchInfo complete!");
    MapInfoResultData reply;
    try {
        reply = co_await request;
    } catch (const RoutineFailure& failure) {
        throw RoutineFailure(std::string("GetMapMatchInfoRoutine") + failure.what());
    }
    result = reply.result;
    cb(reply);
}
