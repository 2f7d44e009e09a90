#pragma once

#include "game/ghosts/GhostApi.h"

/// The ghosts listed for the map in play, shared by the spawner that shows them and the recorder that counts them.
class GhostSpawnerSO : public StateAsset {
public:
    std::optional<ResultGetGhosts> ghostsData;  ///< The last list; absent after a request that failed.
};
