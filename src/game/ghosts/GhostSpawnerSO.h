#pragma once

#include "game/ghosts/GhostApi.h"

class GhostSpawnerSO : public StateAsset {
public:
    std::optional<ResultGetGhosts> ghostsData;  ///< The last list; absent after a request that failed.
};
