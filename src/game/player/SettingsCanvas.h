#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/startup/PrefsSO.h"

class AdminSO;
class FlagsSelectCanvas;

/// The settings window of the menu and the game. It goes on the object that is shown and hidden.
class SettingsCanvas : public Component {
public:
    Event<> SettingsClosed;

    Asset<PrefsSO> Prefs;
    Asset<AdminSO> adminSo;
    Ref<FlagsSelectCanvas> canvasFlags;
    Ref<AudioSource> audioSource;  ///< Clicks when a switch is flipped.
    Ref<Text> txtSensivity;
    Ref<Slider> sldSensivitySlider;
    Ref<Image> iFx, iMusic;  ///< Green when on, red when off.
    Ref<InputField> txtNick;
    Ref<Text> txtNickPh;      ///< The field's placeholder, which shows the nick in force.
    Ref<Object> adminButton;  ///< Optional; shown to administrators only.
    Ref<Image> settingsFlag;

    void On_SensivitySlider(float value);
    void On_SensivityResetClicked();
    void OnFxClicked();
    void OnMusicClicked();
    void OnNickChanged();
    void CloseSettings();

    void OnEnable() override;

private:
    void ShowSwitches();
    void ShowSensitivity();
};
