#pragma once

#include "engine/core/Object.h"
#include "engine/platform/GameServices.h"
#include "game/startup/AuthSO.h"
#include "game/startup/LoginConfigSO.h"
#include "game/startup/LoginUISO.h"
#include "game/startup/PrefsSO.h"

/// The last scene of the boot: applies the remote configuration, signs a store's player in, and opens the menu.
class LoginScene : public Component {
public:
    static inline ProcessWide<bool> isConfigApplied{false};

    Asset<PrefsSO> Prefs;
    Asset<LoginConfigSO> loginConfigSO;
    Asset<LoginUISO> loginUISO;
    Asset<AuthSO> authSO;

    Ref<Object> goPanelLogin, goPanelInternetCheck;
    Ref<Object> goLoggingInAnim, goInternetCheckAnim;
    Ref<Object> txtPlayMarket, txtGameCenter;

    /// Starts all over.
    void On_Login();
    void On_Exit();

    void Start() override;
    void Update() override;

private:
    void OnConfig(bool ok);
    void TryLogin();

    // Play Games
    void ProcessAuthentication(bool success);
    void SetNickOnce(const std::string& userName);

    // Game Center
    void OnSucceeded(const GameServices::Identity& identity);
    void OnFailed(const std::string& reason);

    void OpenMenu();
    void ForceLoadMenu();
    void LoginFailed();
    static void ShowLoginPanel();

    static inline ProcessWide<bool> _panelLoginActive{false};
    static inline ProcessWide<bool> _animLoginActive{false};
};
