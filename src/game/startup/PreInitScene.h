#pragma once

#include <string>

#include "engine/ui/Control.h"

/// The privacy gate: the first scene, which waits until the player has accepted the terms once.
class PreInitScene : public Component {
public:
    Ref<Toggle> acceptToggle;
    Ref<Button> okButton;
    Ref<Object> PrivacyPanel;
    Ref<Object> LoadingText;
    std::string prefkey = "privacy2";
    std::string initScene = "InitScene";
    std::string privacyUrl;

    void On_AcceptToggle(bool accepted);
    void On_PrivacyPolicy();
    void On_Ok();

    void Start() override;

private:
    Routine Open();
};
