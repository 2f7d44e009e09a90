#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/startup/ApiConfigSO.h"

struct NewUserKeyResult {
    std::string u_key;

    constexpr void Fields(auto& field) { field("u_key", u_key); }
};

struct DeleteUserResult {
    std::string u_key_del;

    constexpr void Fields(auto& field) { field("u_key_del", u_key_del); }
};

/// Gets this install its user key, which names its account. The key is a secret: it is kept in the credential store,
/// and never logged.
class UserApi : public Component {
public:
    static inline ProcessWide<Ref<UserApi>> i;

    Asset<ApiConfigSO> apiConfigSO;

    /// Fetches a key unless one is stored.
    Routine CheckUserKey();
    static void ForgetUserKey();

    // An error is logged and fails the routine.
    Routine GetNewUserKeyRoutine(std::function<void(const NewUserKeyResult&)> cb);
    Routine DeleteUserRoutine(std::function<void(const DeleteUserResult&)> cb);

    void Start() override;
};
