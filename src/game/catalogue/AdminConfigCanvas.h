#pragma once

#include <optional>

#include "engine/core/StateAsset.h"
#include "engine/ui/InputField.h"

class AdminApi;
class AdminSO;

/// The administrator's settings: the token, and the two modes.
class AdminConfigCanvas : public Component {
public:
    Asset<AdminSO> adminSo;
    Ref<AdminApi> adminApi;
    Ref<InputField> inpAdminAuth;
    Ref<Text> txtVerifyResult, txtIsAdminMode, txtIsTestSceneMode;

    void On_VerifyClick();
    /// Switches the mode on only for a token that the service has accepted in this run.
    void On_AdminToggleClick();
    void On_TestSceneModeToggleClick();

    void Start() override;

private:
    Routine VerifyStoredToken();
    Routine Verify(std::string token);
    void ShowModes();

    static inline ProcessWide<std::optional<std::string>> validatedToken;
};
