#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"
#include "game/catalogue/MapListData.h"

class ApiConfigSO;

/// Asks the match service on which servers a map is played.
class MapMatchApiManager : public Component {
public:
    static inline ProcessWide<Ref<MapMatchApiManager>> i;

    Asset<ApiConfigSO> apiConfigSO;
    MapInfoData result;  ///< Of the last reply.

    /// Fails with a RoutineFailure, without calling back, when no readable reply comes.
    Routine GetMapMatchInfoRoutine(std::string mapname, std::function<void(const MapInfoResultData&)> cb);

    void Start() override { i = this; }
};
