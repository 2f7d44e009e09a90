/*
 * Builds a map's address from its id, gets the file through the cache and parses it into the
 * shared active map. A step that fails sets `failure`, which the caller has to check once Fetch
 * has been awaited.
 */
#include "game/catalogue/MapDownload.h"

#include "engine/data/Record.h"
#include "engine/net/Url.h"
#include "game/maps/ActiveMapSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/Util.h"

MapDownload::MapDownload(const std::string& mapId)
    : url(ApiConfigSO::i->urlMapsBase + Url::EscapeSegment(mapId) + ".json") {}

Routine MapDownload::Fetch() {
    if (!Util::FileNameOf(url)) {
        Log::Warning("{} names no file that can be kept: the map cannot be opened", url);
        failure = LaunchFailure::Unusable;
        co_return;
    }
    Path path;
    co_await Util::GetFileRoutine(url, [&](const Path& cached) { path = cached; });
    // Still empty when the routine ended without handing over a file.
    if (path.empty()) {
        failure = LaunchFailure::NoDownload;
        co_return;
    }

    try {
        text = Files::Read(path);
        // Parse throws before the assignment takes place, which is why a damaged file cannot
        // disturb the active map.
        Kestro::SO::ActiveMapSO::i->activeMapData = MapData::Parse(text);
    } catch (const std::runtime_error& error) {
        Log::Error("{} cannot be opened: {}", url, error.what());
        failure = LaunchFailure::Damaged;
        // Without this, the next try would read the same damaged file from the cache again.
        Util::DropFromCache(path);
    }
}
