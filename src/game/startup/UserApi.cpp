/*
 * Makes sure that this install holds a user key, and deletes the account that the key names. Start
 * publishes the instance in `i` and launches CheckUserKey, which first moves a key out of the
 * preferences and asks the service only if the credential store still has none. The routines wait
 * for the store to be idle before they read from it.
 */
#include "game/startup/UserApi.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Credentials.h"
#include "game/startup/WebRequest.h"

namespace {

constexpr auto keyName = "u_key";

bool StoreIsIdle() { return Credentials::Store().Idle(); }

/// Earlier versions kept the key among the preferences. It leaves them only once it is safe.
Routine MoveKeyFromPreferences() {
    const std::string key = Preferences::GetString(keyName);
    if (key.empty()) co_return;
    // The copy in the preferences outlives this write: if the routine ends early or Lasts() is
    // false, it stays there and the next start tries again.
    Credentials::Store().Set(keyName, key);
    co_await Until(StoreIsIdle);
    if (!Credentials::Store().Lasts()) co_return;
    Preferences::Delete(keyName);
    Preferences::Save();
}

void StoreKey(const NewUserKeyResult& result) {
    // Thrown inside WebCall's callback, so the routine fails before anything is stored.
    if (result.u_key.empty()) throw std::runtime_error("The service gave no user key");
    Credentials::Store().Set(keyName, result.u_key);
}

}  // namespace

void UserApi::Start() {
    i = this;
    StartRoutine(CheckUserKey());
}

Routine UserApi::CheckUserKey() {
    co_await Until(StoreIsIdle);
    co_await MoveKeyFromPreferences();
    if (Credentials::Store().Get(keyName).empty()) {
        co_await GetNewUserKeyRoutine(StoreKey);
        co_await Until(StoreIsIdle);
        Log::Info("A user key has been fetched and stored");
    } else {
        Log::Info("The user key is present");
    }
}

void UserApi::ForgetUserKey() { Credentials::Store().Set(keyName, ""); }

namespace {

/// The key is a secret, so the replies that hold it stay out of the log.
ReplyLog Completed(std::string line) { return {.line = std::move(line), .text = ReplyLog::Text::Hidden}; }

}  // namespace

Routine UserApi::GetNewUserKeyRoutine(std::function<void(const NewUserKeyResult&)> cb) {
    // This is a plain function that hands on WebCall's routine, so `cb` has to move into the
    // lambda to outlive the call.
    return WebCall<NewUserKeyResult>(
        Http::Get(apiConfigSO->urlUser_GetKey), Completed("GetNewUserKey complete!"),
        [cb = std::move(cb)](const NewUserKeyResult& result, const std::string&) { cb(result); });
}

Routine UserApi::DeleteUserRoutine(std::function<void(const DeleteUserResult&)> cb) {
    co_await Until(StoreIsIdle);
    Http::Form form;
    form.Add("u_key", Credentials::Store().Get(keyName));
    // The lambda may hold `cb` by reference because this coroutine's frame, where `cb` lives,
    // stays until `ask` has been awaited.
    Routine ask =
        WebCall<DeleteUserResult>(Http::Post(apiConfigSO->urlUser_DeleteAcc, form), Completed("DeleteUser complete!"),
                                  [&](const DeleteUserResult& result, const std::string&) { cb(result); });
    co_await ask;
}
