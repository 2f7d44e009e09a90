#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"
#include "game/catalogue/MapListData.h"

class AdminSO;
class ApiConfigSO;

/// Asks the catalogue for pages of its lists.
class MapListApiManager : public Component {
public:
    Asset<ApiConfigSO> apiConfigSO;
    Asset<AdminSO> adminSo;
    MapListData resMapListData;  ///< The last page.

    /// Fails, without calling back, when no readable page comes.
    Routine GetMapListRoutine(std::string type, int idx, int limit, std::function<void(const MapListData&)> cb);
};
