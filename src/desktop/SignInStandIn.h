#pragma once

#include <memory>
#include <string>

#include "engine/platform/GameServices.h"

/// How the pretended store answers a sign-in.
struct SignInScript {
    std::string outcome = "success";  ///< Or "failure", "silence".
    float delay = 0.5f;               ///< Seconds until the answer.
    GameServices::User user{"desktop-player", "Runner"};
    bool signedIn = false;  ///< The user is known from the start, without a sign-in.

    constexpr void Fields(auto& field) {
        field("outcome", outcome);
        field("delay", delay);
        field("id", user.id);
        field("userName", user.userName);
        field("signedIn", signedIn);
    }
};

/// Stands in for Play Games and Game Center, and contacts nobody. Throws for an outcome that it does not know.
std::shared_ptr<GameServices> MakeSignInStandIn(SignInScript script);
