#pragma once

#include <memory>
#include <string>

class AdMediation;
class AdPackage;

/// What the stand-ins have to give. Each is "none", "ready", or "failing" (it loads, and then cannot be shown).
struct AdStock {
    std::string interstitial = "none";  ///< The package's.
    std::string rewarded = "none";      ///< The package's.
    std::string mediation = "none";

    constexpr void Fields(auto& field) {
        field("interstitial", interstitial);
        field("rewarded", rewarded);
        field("mediation", mediation);
    }
};

// Stand-ins for the phones' ad libraries. They contact nobody and show panels marked as test ads.
// Make them anew for each engine.
std::shared_ptr<AdPackage> MakeTestAdPackage(AdStock stock);
std::shared_ptr<AdMediation> MakeTestAdMediation(AdStock stock);
