#pragma once

#include "engine/core/Component.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Ads.h"

/// Starts the mediation SDK and keeps its interstitial loaded. There is one, for the rest of the process.
class MAXAdsHelper : public Component {
public:
    /// Made on first use.
    static MAXAdsHelper& i();

    /// Starts the ads package, and the SDK with the same consent, if the player has answered the question.
    static void StartAdsIfConsentAnswered();

    /// Once the SDK has started this does nothing: a change of mind reaches it in the next run.
    void InitConsent(Consent consent);

    void OnCreate() override;

private:
    void OnSdkInitialized();

    static inline ProcessWide<Ref<MAXAdsHelper>> _i;
    static inline ProcessWide<bool> sdkInited{false};
};
