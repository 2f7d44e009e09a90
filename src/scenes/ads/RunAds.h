#pragma once

struct RunScene;

/// The game scene's interstitials and its level skip.
void BuildRunAds(const RunScene& run);
