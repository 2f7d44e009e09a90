#pragma once

#include <optional>
#include <string>

#include "engine/core/StateAsset.h"

/// The administrator's switches and token, kept across runs.
class AdminSO : public StateAsset {
public:
    static constexpr Asset<AdminSO> i{};

    bool isAdminMode = false;
    bool isTestSceneMode = false;  ///< Boots into the ads test screen.

    /// Empty when there is none. Never log it.
    std::string AdminAuthToken() const;
    void SetAdminAuthToken(std::string token) { newToken = std::move(token); }

    /// Makes the switches and the token last.
    void SavePrefs();
    /// Takes the token out of the credential store.
    void ForgetToken();

    void OnEnable() override;

private:
    /// The stored token is fetched when it is asked for, since the store may still be opening as this asset loads.
    std::optional<std::string> newToken;
};
