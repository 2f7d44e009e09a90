/*
 * Lets an administrator enter a token, has the service check it, and switches the two modes.
 * Verify stores the token, asks the service and remembers in validatedToken the one that was
 * accepted. On_AdminToggleClick compares that with the token now in adminSo, so verification has
 * to come before the mode can be switched on.
 */
#include "game/catalogue/AdminConfigCanvas.h"

#include "engine/data/Strings.h"
#include "engine/platform/Credentials.h"
#include "game/catalogue/AdminApi.h"
#include "game/catalogue/AdminSO.h"

namespace {
constexpr const char* notVerified = "please verify";
}

void AdminConfigCanvas::Start() {
    Log::Info("ConfigApi.isAdminMode: {}", Strings::FromBool(adminSo->isAdminMode));
    ShowModes();
    txtVerifyResult->text = notVerified;
    StartRoutine(VerifyStoredToken());
}

Routine AdminConfigCanvas::VerifyStoredToken() {
    // A store that is still being unlocked gives no token, and verifying none would erase the one that it holds.
    co_await Until([] { return Credentials::Store().Idle(); });
    // Text that was typed while the store was opening wins over the stored token.
    if (inpAdminAuth->Value().empty()) inpAdminAuth->SetValue(adminSo->AdminAuthToken());
    co_await Verify(inpAdminAuth->Value());
}

void AdminConfigCanvas::ShowModes() {
    txtIsAdminMode->text = "AdminMode: " + Strings::FromBool(adminSo->isAdminMode);
    txtIsTestSceneMode->text = "test scene mode: " + Strings::FromBool(adminSo->isTestSceneMode);
}

void AdminConfigCanvas::On_VerifyClick() {
    StopRoutines();  // The answer about an earlier token must not pass for this one's.
    StartRoutine(Verify(inpAdminAuth->Value()));
}

// The token is saved before the answer is known. validatedToken changes only with a reply or a
// failure, and until then it may still name an earlier token.
Routine AdminConfigCanvas::Verify(std::string token) {
    adminSo->SetAdminAuthToken(token);
    adminSo->SavePrefs();
    txtVerifyResult->text = notVerified;
    try {
        co_await adminApi->ValidateAsync(token, [&](const std::string& reply) {
            txtVerifyResult->text = reply;
            // The accepted token itself is kept, not a mere flag, so that an acceptance cannot
            // carry over to a token entered later.
            validatedToken = AdminApi::Accepts(reply) ? std::optional(token) : std::nullopt;
        });
    } catch (const RoutineFailure& failure) {
        txtVerifyResult->text = failure.what();
        validatedToken = std::nullopt;
    }
}

void AdminConfigCanvas::On_AdminToggleClick() {
    const std::optional<std::string>& validated = *validatedToken;  // Empty before any reply, and after a refusal.
    // Switching off needs no accepted token. Switching on does: an empty optional equals no
    // string, and after "abc" was accepted, storing "abd" blocks the switch until that one is
    // accepted too.
    if (!adminSo->isAdminMode && validated != adminSo->AdminAuthToken()) return;
    adminSo->isAdminMode = !adminSo->isAdminMode;
    adminSo->SavePrefs();
    ShowModes();
}

void AdminConfigCanvas::On_TestSceneModeToggleClick() {
    adminSo->isTestSceneMode = !adminSo->isTestSceneMode;
    adminSo->SavePrefs();
    ShowModes();
}
