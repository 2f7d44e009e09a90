/*
 * Keeps the two switches in the preferences and the token in the credential store. A token set in
 * this run stays in newToken and hides the stored one.
 */
#include "game/catalogue/AdminSO.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Credentials.h"

namespace {
constexpr auto tokenEntry = "AdminAuthToken";
}

void AdminSO::OnEnable() {
    isAdminMode = Preferences::GetBool("isAdminMode");
    isTestSceneMode = Preferences::GetBool("isTestSceneMode");
}

std::string AdminSO::AdminAuthToken() const { return newToken ? *newToken : Credentials::Store().Get(tokenEntry); }

void AdminSO::SavePrefs() {
    Log::Info("AdminSO SavePrefs");
    Preferences::SetBool("isAdminMode", isAdminMode);
    Preferences::SetBool("isTestSceneMode", isTestSceneMode);
    // Saving the switches alone leaves the stored token untouched.
    if (newToken) Credentials::Store().Set(tokenEntry, *newToken);
    Preferences::Save();
}

void AdminSO::ForgetToken() {
    // If newToken stayed, the next SavePrefs would write the token back.
    newToken.reset();
    Credentials::Store().Set(tokenEntry, "");
}
