/*
 * Builds the service objects that scenes share, and joins each to the widgets it works on. The
 * TranslateSystem has to exist before the language button, which binds its click to it and gives
 * it the flag picture and the language panel. The reachability check likewise gets the window of
 * its own notice.
 */
#include "scenes/startup/SceneServices.h"

#include "game/startup/InternetCheck.h"
#include "game/startup/VersionPrint.h"
#include "scenes/startup/Languages.h"
#include "scenes/theme/Builders.h"

namespace {

Object& BuildLanguagePanel(TranslateSystem& translator) {
    // The language button opens the panel with this same call, so OpenLangPanel has to work as a
    // toggle.
    const Ui::Action close = Bind(translator, &TranslateSystem::OpenLangPanel);
    const auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasLanguage", Theme::Order::dialogs), "LanguagePanel", "Language", 780, close);
    Object& grid = Ui::Area(Ui::Group(card, "Languages")).Fit(false, true).Owner();
    grid.Add<Grid>(3, 3.6f, Theme::gap);

    for (int index = 0; const Language& language : languages) {
        // Each button keeps the index it was built with: 0 for "en", 1 for "fr", 4 for "ja". The
        // buttons must therefore follow the order of `languages`. The language changes first, and
        // the panel closes after it.
        const Ui::Action choose = Ui::Both(Bind(translator, &TranslateSystem::ChangeLang, index++), close);
        Object& button = Ui::BlankButton(grid, std::string("btnLang_") + language.code, choose).Owner();
        button.Add<Stack>(Direction::Right, Theme::gap, Insets(16, 0));
        Ui::Art(button, "Flag", FlagSprite(language.flag), {44, 44});
        Ui::Label(button, "LanguageName", language.ownName, Theme::Aligned(Theme::button, Align::Start)).Area().Grow();
    }
    return window;
}

}  // namespace

TranslateSystem& BuildTranslateSystem() { return Object::Create("TranslateSystem").Add<TranslateSystem>(); }

AudioSystem& BuildAudioSystem() {
    auto& audio = Object::Create("AudioSystem").Add<AudioSystem>();
    // The list holds plain character pointers; naming the type std::string is what lets + join the
    // path, as in "sounds/win.wav".
    for (const std::string name : {"win", "death", "portal", "checkpoint"})
        audio.listSounds.push_back({name, AudioClip::Load("sounds/" + name + ".wav"), 0.8f});
    return audio;
}

Button& BuildLanguageButton(Object& parent, TranslateSystem& translator) {
    Button& button = Ui::BlankButton(parent, "btnLanguage", Bind(translator, &TranslateSystem::OpenLangPanel));
    button.Area().Sized(Theme::controlHeight, Theme::controlHeight);
    // Starts without a sprite; the translator holds the reference through which the flag can be
    // set.
    translator.flagSelectImg = Ui::Art(button.Owner(), "imgLanguageFlag", nullptr, {38, 38});
    translator.langSelectBox = BuildLanguagePanel(translator);
    return button;
}

Text& BuildVersionLine(Object& parent) {
    Text& line = Ui::Label(parent, "txtVersion", "", {.size = 14, .color = Theme::ink, .align = Align::Center});
    line.Area().Place(Anchor::Bottom, {0, 4}, {300, 24});
    line.Owner().Add<VersionPrint>().vText = line;
    return line;
}

void BuildInternetCheck() {
    auto& check = Object::Create("InternetCheck").Add<InternetCheck>();
    // No close action is passed, so the dialog has no close button and the player cannot dismiss
    // it from here.
    const auto [window, card] =
        Ui::Dialog(Canvas::Create("CanvasInternet", Theme::Order::system), "ConnectionLost", "Connection lost", 560);
    Ui::Icon(card, "wifi_off", 72, Theme::danger);
    Ui::Paragraph(card, "txtConnectionLostBody", "Going back to the menu...");
    check.canvasInternet = window;
}
