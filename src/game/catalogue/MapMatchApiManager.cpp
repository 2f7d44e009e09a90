/*
 * Looks up where a map is played by the map's name, keeps the reply and passes it to the caller. A
 * failed web call leaves as a RoutineFailure, the type that the launch of a map catches.
 */
#include "game/catalogue/MapMatchApiManager.h"

#include "engine/core/Log.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

Routine MapMatchApiManager::GetMapMatchInfoRoutine(std::string mapname,
                                                   std::function<void(const MapInfoResultData&)> cb) {
    // Escaped as a single segment, so a slash in a map's name does not split the path.
    const std::string url = apiConfigSO->urlMapMatchApi + Url::EscapeSegment(mapname);
    Log::Warning("match url: {}", url);
    // Made before it is awaited: g++ 12 frees the temporaries of a co_await expression twice.
    Routine ask = WebCall<MapInfoResultData>(Http::Get(url), {.line = "GetMapMatchInfo complete!"},
                                             [&](const MapInfoResultData& reply, const std::string&) {
                                                 // Stored before the callback runs. Capturing by
                                                 // reference works because this routine, which owns
                                                 // `cb`, waits until the call has ended.
                                                 result = reply.result;
                                                 cb(reply);
                                             });
    try {
        co_await ask;
    } catch (const WebFailure& failure) {
        throw RoutineFailure(std::string("GetMapMatchInfoRoutine") + failure.what());
    }
}
