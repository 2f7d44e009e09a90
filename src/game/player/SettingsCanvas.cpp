/*
 * Shows the stored preferences when the window opens and writes each change back at once, so
 * closing has nothing left to save but a nick still being typed. The handlers change Prefs first
 * and then redraw from it, so the window shows what was stored.
 */
#include "game/player/SettingsCanvas.h"

#include "game/catalogue/AdminSO.h"
#include "game/player/FlagsSelectCanvas.h"

namespace {
Color SwitchColor(bool on) { return on ? Color::Bytes(0, 153, 68) : Color::Bytes(214, 28, 45); }
}  // namespace

void SettingsCanvas::OnEnable() {
    // The field starts empty, and the nick in force appears as its placeholder.
    txtNick->SetValue("");
    txtNickPh->text = Prefs->ServerNick();
    settingsFlag->sprite = canvasFlags->getFlagSpriteFromName(Prefs->SelectedFlag());
    if (adminButton) adminButton->SetActive(adminSo->isAdminMode);
    ShowSwitches();
    if (Prefs->Sensitivity() < sldSensivitySlider->minValue) Prefs->EnsureSensitivity();  // None has been set yet.
    ShowSensitivity();
}

void SettingsCanvas::ShowSwitches() {
    iMusic->color = SwitchColor(Prefs->isMusicActive());
    iFx->color = SwitchColor(Prefs->isFxActive());
    audioSource->SetEnabled(Prefs->isFxActive());
}

void SettingsCanvas::ShowSensitivity() {
    txtSensivity->text = fmt::format("{:.2f}", Prefs->Sensitivity());
    sldSensivitySlider->SetValue(Prefs->Sensitivity());
}

void SettingsCanvas::On_SensivitySlider(float value) {
    Prefs->SetSensitivity(value);
    ShowSensitivity();
}

void SettingsCanvas::On_SensivityResetClicked() {
    // Goes through the slider's handler, so that preference, text and slider change together.
    On_SensivitySlider(1);
    audioSource->Play();
}

void SettingsCanvas::OnFxClicked() {
    Prefs->SetFxActive(!Prefs->isFxActive());
    // Also switches the audio source, so it must come before Play for the click to follow the new
    // setting.
    ShowSwitches();
    audioSource->Play();
}

void SettingsCanvas::OnMusicClicked() {
    Prefs->SetMusicActive(!Prefs->isMusicActive());
    ShowSwitches();
    audioSource->Play();
}

void SettingsCanvas::OnNickChanged() {
    Prefs->SetServerNick(txtNick->Value());
    // Read back from Prefs rather than copied from the field, so the placeholder shows the nick in
    // force.
    txtNickPh->text = Prefs->ServerNick();
}

void SettingsCanvas::CloseSettings() {
    SetActive(false);  // First, so that a nick still being typed is stored before anyone hears.
    SettingsClosed.Raise();
}
