#pragma once

#include "engine/core/StateAsset.h"

/// The limit, set by the configuration, above which a finished run is not uploaded as a ghost.
class GhostRecorderSO : public StateAsset {
public:
    int ghostLimit = 49;  ///< A map that lists this many ghosts gets no more uploads.
};
