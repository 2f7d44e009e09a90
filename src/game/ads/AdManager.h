#pragma once

#include "engine/core/Component.h"
#include "game/ads/AdManagerSO.h"
#include "game/analytics/AnalyticsSO.h"

/// Paces the interstitials and picks their provider.
class AdManager : public Component {
public:
    /// Percent: the chance of the mediation SDK when both providers have an ad.
    static inline ProcessWide<int> ads_max_prob{0};

    Asset<AdManagerSO> so;
    Asset<AnalyticsSO> analyticsSo;

    /// Refused while the countdown runs.
    void ShowAd();

    void Start() override;

private:
    Routine Begin();
    void say();  ///< "Count": the tick of the countdown.
    void _showad();
};
