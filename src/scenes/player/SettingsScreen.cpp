/*
 * Builds the settings dialog and fills the fields of its SettingsCanvas section by section: flag
 * and nick, look sensitivity, then the music and effects switches. The flag picker is built first,
 * because the flag button in the identity section opens it. Below the sections lies an empty
 * two-column grid, which is returned for the caller's own buttons. SwitchIcon keeps each switch's
 * icon in step with its preference.
 */
#include "scenes/player/SettingsScreen.h"

#include "scenes/player/FlagPicker.h"
#include "scenes/theme/Builders.h"

namespace {

// The dialog and the cells of the grid at its foot are both measured from this.
constexpr float width = 660;

/// Crosses a switch's icon out while it is off, since not everyone can tell its red from its green.
class SwitchIcon : public Component {
public:
    using Preference = bool (PrefsSO::*)() const;

    // Takes a pointer to a PrefsSO getter, so that one class serves both switches. The two sprites
    // are looked up once, here, and not in each frame.
    SwitchIcon(Preference isOn, const char* onIcon, const char* offIcon)
        : isOn(isOn), on(IconSprite(onIcon)), off(IconSprite(offIcon)) {}

    // Reads the preference each frame instead of waiting for a click, so the icon is right however
    // the value was changed. The owner must have a child named "Icon" with an Image on it.
    void LateUpdate() override { Owner().Child("Icon").Require<Image>().sprite = (*prefs.*isOn)() ? on : off; }

private:
    Asset<PrefsSO> prefs;
    Preference isOn;
    Sprite on, off;
};

void BuildIdentity(Object& card, SettingsCanvas& settings) {
    Object& section = Ui::Column(card, "Identity", 6);
    Ui::Label(section, "txtSettingsNick", "Flag and nick", Theme::caption);
    Object& row = Ui::Row(section, "NickRow");
    // The picker is dereferenced here, so canvasFlags must be set before this function is called.
    FlagsSelectCanvas& picker = *settings.canvasFlags;
    settings.settingsFlag = BuildFlagButton(row, "btnSettingsFlag", picker, Ui::Show(picker.Owner()));

    InputField& nick = Ui::Field(row, "inpNick", "");
    nick.Area().Grow();
    nick.characterLimit = PrefsSO::longestNick;
    nick.onEndEdit.Add(Bind(settings, &SettingsCanvas::OnNickChanged));
    // Enter only lets go of the field; the nick itself reaches OnNickChanged through onEndEdit.
    nick.onSubmit.Add(Bind(nick, &InputField::Unfocus));
    Ui::Icon(nick.Owner(), "edit", 22, Theme::muted).Area().Place(Anchor::Right, {16, 0}, {22, 22});
    settings.txtNick = nick;
    settings.txtNickPh = nick.placeholder;
}

void BuildSensitivity(Object& card, SettingsCanvas& settings) {
    Object& section = Ui::Column(card, "Sensitivity", 0);
    Ui::Label(section, "txtSettingsSensitivity", "Look sensitivity", Theme::caption);
    Object& row = Ui::Row(section, "SensitivityRow", 20);
    settings.txtSensivity = Ui::Label(row, "SensitivityValue", "", Theme::heading);

    // The slider stops at 0.1, so a sensitivity of 0, with which the view could not turn, is out
    // of reach.
    Slider& slider = Ui::Range(row, "sldSensitivity", 0.1f, 3, Bind(settings, &SettingsCanvas::On_SensivitySlider));
    slider.step = 0.01f;
    slider.Area().Grow();
    settings.sldSensivitySlider = slider;
    Ui::IconButton(row, "btnSensitivityReset", "replay", Bind(settings, &SettingsCanvas::On_SensivityResetClicked));
}

void BuildSwitches(Object& card, SettingsCanvas& settings) {
    Object& row = Ui::Row(card, "Switches");
    Object& music = Ui::TextButton(row, "txtSettingsMusic", "Music", Bind(settings, &SettingsCanvas::OnMusicClicked),
                                   Theme::raised, "music_note")
                        .Owner();
    // The getter must belong to the setting that the button's click changes, or the icon would
    // show a different one.
    music.Add<SwitchIcon>(&PrefsSO::isMusicActive, "music_note", "music_off");
    settings.iMusic = music.Require<Image>();

    Object& effects = Ui::TextButton(row, "txtSettingsFx", "Sound effects",
                                     Bind(settings, &SettingsCanvas::OnFxClicked), Theme::raised, "volume_up")
                          .Owner();
    effects.Add<SwitchIcon>(&PrefsSO::isFxActive, "volume_up", "volume_off");
    settings.iFx = effects.Require<Image>();
}

}  // namespace

SettingsScreen BuildSettingsScreen() {
    FlagsSelectCanvas& flags = BuildFlagPicker();
    Object& canvas = Canvas::Create("CanvasSettings", Theme::Order::dialogs);
    // The SettingsCanvas is added to the window only after the dialog is made, so the close action
    // looks it up when it runs. The captured canvas is itself a reference, so the lambda refers to
    // the object and not to a local variable.
    const auto [window, card] = Ui::Dialog(canvas, "Settings", "Settings", width, [&canvas] {
        canvas.Child("Settings").Require<SettingsCanvas>().CloseSettings();
    });

    auto& settings = window.Add<SettingsCanvas>();
    settings.canvasFlags = flags;
    settings.audioSource = window.Add<AudioSource>();
    settings.audioSource->clip = AudioClip::Load("sounds/click.wav");
    BuildIdentity(card, settings);
    BuildSensitivity(card, settings);
    BuildSwitches(card, settings);

    // Half of what the padding and the one gap leave of the width. Divided by the control height
    // it gives the cells' proportions, so each cell comes out as high as a normal control.
    constexpr float cellWidth = (width - 2 * Theme::padding - Theme::gap) / 2;
    Object& more = Ui::Group(card, "MoreSettings");
    more.Add<Grid>(2, cellWidth / Theme::controlHeight, Theme::gap).Area().Fit(false, true);
    return {settings, flags, more, card};
}
