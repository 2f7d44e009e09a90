#pragma once

#include "engine/core/StateAsset.h"

namespace Kestro::SO {

/// The map builder's settings, from the remote configuration.
class MapLoadSaveSO : public StateAsset {
public:
    int chunkSize = 3;            ///< A chunk's edge, in blocks.
    int mapBatchSize = 250;       ///< Blocks of one kind that are merged into one mesh.
    bool chunkModeActive = true;  ///< The builder works in chunks whatever this says.
};

}  // namespace Kestro::SO
