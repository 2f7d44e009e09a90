#pragma once

#include "engine/core/Component.h"
#include "game/startup/ApiConfigSO.h"

struct GetInviteData {
    std::string sid;  ///< The invitation's id; empty when none is pending.
    std::string code;

    constexpr void Fields(auto& field) {
        field("sid", sid);
        field("code", code);
    }
};

struct GetInviteResult {
    GetInviteData doc;

    constexpr void Fields(auto& field) { field("doc", doc); }
};

/// Asks whether an invitation link has been opened from this device's address.
class InviteIpApi : public Component {
public:
    Asset<ApiConfigSO> apiConfigSO;

    /// A failure is logged, and ends the routine without a callback.
    Routine GetInviteIPRoutine(std::function<void(const GetInviteResult&)> cb);
};
