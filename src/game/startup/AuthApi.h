#pragma once

#include "engine/core/Component.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/startup/AuthSO.h"

/// Tells the statistics of the sign-in, once in a run of the application.
class AuthApi : public Component {
public:
    Asset<AuthSO> authSO;
    Asset<AnalyticsManagerSO> analyticsManager;

    void SendAuthInfoAnalytics();

    void Start() override;
};
