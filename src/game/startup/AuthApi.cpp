/*
 * Sends the sign-in analytics unless the shared authSO says they were sent, and marks them so
 * without waiting for the outcome.
 */
#include "game/startup/AuthApi.h"

#include "engine/core/Log.h"

void AuthApi::Start() {
    if (authSO->sent) return Log::Warning("AuthApi already sent");
    SendAuthInfoAnalytics();
    authSO->sent = true;
}

void AuthApi::SendAuthInfoAnalytics() { StartRoutine(analyticsManager->SendAuthInfo()); }
