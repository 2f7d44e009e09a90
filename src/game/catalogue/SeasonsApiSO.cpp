/*
 * Requests the seasons from the configured address and keeps the reply before handing it on.
 */
#include "game/catalogue/SeasonsApiSO.h"

#include "engine/core/Log.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

Routine SeasonsApiSO::FetchSeasons(std::function<void(const Seasons&)> cb) {
    Log::Warning("SeasonsApiSO url: {}", apiConfigSO->urlGetSeasons);
    return WebCall<Seasons>(Http::Get(apiConfigSO->urlGetSeasons), {.line = "SeasonsApiSO complete!"},
                            [this, cb = std::move(cb)](Seasons seasons, const std::string&) {
                                // Stored first, because the callback is given the member itself,
                                // whose contents the next reply replaces.
                                activeSeasons = std::move(seasons);
                                cb(activeSeasons);
                            });
}
