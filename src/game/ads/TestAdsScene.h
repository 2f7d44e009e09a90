#pragma once

#include "engine/core/StateAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PrefsSO;

/// The administrator's screen for trying each ad provider. The test-scene mode opens it instead of the login.
class TestAdsScene : public Component {
public:
    Asset<PrefsSO> Prefs;
    Ref<Text> txtAdmobId, txtSecondNetworkId, txtMaxProb, txtConsent, txtMaxInited, txtMaxInters;
    Ref<Image> imgConsoleMode;

    void ShowMaxInters();
    void ShowAdmob();
    void ShowSecondNetwork();
    void ShowFacebook();
    void On_ConsoleMode_Click();

    void Start() override;

private:
    void ShowIds();
    void ShowConsoleMode();
};
