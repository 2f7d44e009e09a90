#pragma once

#include "engine/core/StateAsset.h"

/// The pacing of interstitial ads, across scenes.
class AdManagerSO : public StateAsset {
public:
    int aralik = 60;      ///< "Interval": seconds of play between two ads.
    int sayac = 60;       ///< "Counter": seconds of play until the next ad may show. Runs on below zero.
    bool paused = false;  ///< The countdown stands still.
    int ads_shown = 0;
    int ads_notfound = 0;
};
