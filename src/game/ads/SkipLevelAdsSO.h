#pragma once

#include "engine/core/StateAsset.h"

/// What skipping a level costs ("Leve" is "Level").
enum class SkipLeveAdType {
    Rewarded,        ///< A rewarded video, watched to its end.
    Inters,          ///< An interstitial.
    None,            ///< Nothing.
    RewardedInters,  ///< A rewarded video if there is one, else an interstitial.
};

/// The level skip's settings, from the remote configuration.
class SkipLevelAdsSO : public StateAsset {
public:
    SkipLeveAdType skipLevelAdType = SkipLeveAdType::Rewarded;
    int skipLevelSeconds = 63;
    int skipLevelDeaths = 6;
};
