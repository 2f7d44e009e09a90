#pragma once

#include "engine/core/StateAsset.h"

class GhostRecorderSO : public StateAsset {
public:
    int ghostLimit = 49;  ///< A map that lists this many ghosts gets no more uploads.
};
