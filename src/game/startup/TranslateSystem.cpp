/*
 * Puts the scene's texts into the active language once the translations are loaded, then
 * translates each text that is created later. Start and a change of language share Refresh, which
 * also updates the flag.
 */
#include "game/startup/TranslateSystem.h"

#include "engine/core/Search.h"
#include "engine/ui/Text.h"

void TranslateSystem::Start() {
    // Load comes first because Refresh reads what it loaded.
    translateSo->Load();
    Refresh();
    Text::created->Add(*this, &TranslateSystem::OnTextCreated);
}

void TranslateSystem::ChangeLang(int langIndex) {
    translateSo->ChangeLang(langIndex);
    Refresh();
}

void TranslateSystem::OpenLangPanel() { langSelectBox->SetActive(!langSelectBox->IsActive()); }

void TranslateSystem::Refresh() {
    const std::vector<Text*> sceneTexts = FindAll<Text>(Among::All);
    translateSo->TranslateTexts(sceneTexts);
    if (flagSelectImg) flagSelectImg->sprite = translateSo->GetFlagImage();
}

void TranslateSystem::OnTextCreated(Text& text) { translateSo->Translate(text); }
