#include "game/catalogue/SeasonsApiSO.h"

#include "engine/core/Log.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

Routine SeasonsApiSO::FetchSeasons(std::function<void(const Seasons&)> cb) {
    Log::Warning("SeasonsApiSO url: {}", apiConfigSO->urlGetSeasons);
    WebRecord<Seasons> request(apiConfigSO->urlGetSeasons);
    request.LogsReply("SeasonsApiSO complete!");
    activeSeasons = co_await request;
    cb(activeSeasons);
}
