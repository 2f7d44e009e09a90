#pragma once

#include <vector>

#include "engine/core/StateAsset.h"

/// The rating prompt's settings, from the remote configuration.
class VoteSystemSO : public StateAsset {
public:
    std::vector<int> showLimits{3, 15, 30, 50, 100};  ///< Games won.
};
