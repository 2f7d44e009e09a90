/*
 * Requests one page of a list, cuts it to the size asked for, keeps it as the last page and then
 * calls back with it.
 */
#include "game/catalogue/MapListApiManager.h"

#include "engine/data/Strings.h"
#include "game/catalogue/AdminSO.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/WebRequest.h"

Routine MapListApiManager::GetMapListRoutine(std::string type, int idx, int limit,
                                             std::function<void(const MapListData&)> cb) {
    // The raised limit goes into both the address and KeepFirst, so an administrator's second map
    // is not cut off again.
    if (adminSo->isAdminMode && limit == 1) limit = 2;
    const std::string url =
        Strings::Fill(apiConfigSO->urlMapListApi, {type, std::to_string(idx), std::to_string(limit)});
    return WebCall<MapListData>(Http::Get(url), {},
                                [this, limit, cb = std::move(cb)](MapListData page, const std::string&) {
                                    page.KeepFirst(limit);
                                    resMapListData = std::move(page);
                                    // The callback gets a reference to the member, which the next
                                    // page overwrites; it must copy what it wants to keep.
                                    cb(resMapListData);
                                });
}
