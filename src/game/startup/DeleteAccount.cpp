/*
 * Holds back the deletion of the account until a number is typed correctly, then carries it out
 * and shows the reason if it fails. DeleteMyAccount compares the input and, on a match, schedules
 * DeleteMyAccountConfirm. That starts Delete, which calls the service and hands over WipeAndQuit
 * as the callback that clears the device.
 */
#include "game/startup/DeleteAccount.h"

#include "engine/core/Random.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/catalogue/AdminSO.h"
#include "game/startup/UserApi.h"
#include "game/startup/WebRequest.h"

namespace {

constexpr double secondsBeforeDeletion = 3;

/// A link is removed, not followed. What cannot be removed is logged, and the rest still goes.
bool EmptyFolder(const Path& folder) {
    bool emptied = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code failure;
        std::filesystem::remove_all(entry.path(), failure);
        if (failure) Log::Error("Could not delete {}: {}", entry.path().string(), failure.message());
        // One failure keeps this false to the end, so WipeAndQuit does not log a completed
        // deletion.
        emptied &= !failure;
    }
    return emptied;
}

void WipeAndQuit(const DeleteUserResult&) {
    Application::Quit();
    UserApi::ForgetUserKey();
    AdminSO::i->ForgetToken();
    Preferences::Wipe();
    if (EmptyFolder(Platform::Get().folders.persistent)) Log::Info("Deletion completed.");
}

}  // namespace

void DeleteAccount::Start() {
    // Drawn here and not in OnEnable, so a wrong try or a reopened screen keeps the same
    // five-digit number.
    randomDeleteNums = Random::Range(10000, 99999);
    deleteNumsText->text = std::to_string(randomDeleteNums);
}

void DeleteAccount::OnEnable() {
    delNoImg->SetActive(false);
    delNumInput->SetValue("");
}

void DeleteAccount::DeleteMyAccount() {
    // Without this, each further Enter would schedule another deletion.
    if (accepted) return;  // Enter in the field still gets here.
    // The comparison is of texts, not of values: for 48213, "048213" is refused.
    accepted = delNumInput->Value() == std::to_string(randomDeleteNums);
    delOkImg->SetActive(accepted);
    delNoImg->SetActive(!accepted);
    if (!accepted) return;
    yesDelButton->SetActive(false);
    noDelButton->SetActive(false);
    After(secondsBeforeDeletion, &DeleteAccount::DeleteMyAccountConfirm);
}

void DeleteAccount::DeleteMyAccountConfirm() {
    Log::Info("DeleteMyAccountConfirm clicked");
    StartRoutine(Delete());
}

Routine DeleteAccount::Delete() {
    // Takes back the marks of an earlier failure, since DeleteMyAccountConfirm can start this
    // again.
    goFailed->SetActive(false);
    delOkImg->SetActive(true);
    try {
        co_await (*UserApi::i)->DeleteUserRoutine(WipeAndQuit);
    } catch (const WebFailure& failure) {
        delOkImg->SetActive(false);
        goFailed->SetActive(true);
        // Status 0 stands for no answer; any other, such as 500, shows goRefused.
        const bool reached = failure.status != 0;
        goUnreachable->SetActive(!reached);
        goRefused->SetActive(reached);
    }
}
