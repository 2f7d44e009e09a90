#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/StateAsset.h"

/// What Game Center's identity verification gives ("Auh" is "Auth").
struct GameCenterAuhData {
    std::string PublicKeyUrl;
    std::uint64_t timestamp = 0;
    std::string signature, salt, playerID, alias, bundleID;

    constexpr void Fields(auto& field) {
        field("PublicKeyUrl", PublicKeyUrl);
        field("timestamp", timestamp);
        field("signature", signature);
        field("salt", salt);
        field("playerID", playerID);
        field("alias", alias);
        field("bundleID", bundleID);
    }
};

/// The platform sign-in, as the login scene left it.
class AuthSO : public StateAsset {
public:
    std::optional<GameCenterAuhData> gameCenterAuthData;
    std::string gameCenterAuthJs;  ///< That record as JSON, or empty.
    std::string playGamesAuth;     ///< "-" once Play Games has signed the player in, else empty.
    std::string platform = "-";    ///< Or "playgames-new", "gamecenter".
    bool sent = false;             ///< The statistics have been told of the sign-in.

    void OnEnable() override { sent = false; }
};
