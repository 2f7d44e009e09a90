/*
 * Sends a player whose acceptance is stored on to initScene, and otherwise shows the panel and
 * stops until On_Ok stores the toggle and loads that scene.
 */
#include "game/startup/PreInitScene.h"

#include "engine/core/SceneList.h"
#include "engine/data/Preferences.h"
#include "engine/platform/UrlOpener.h"

void PreInitScene::Start() { StartRoutine(Open()); }

Routine PreInitScene::Open() {
    const bool accepted = Preferences::GetBool(prefkey);
    PrivacyPanel->SetActive(!accepted);
    LoadingText->SetActive(accepted);
    if (!accepted) co_return;

    // Lets the frame that shows LoadingText finish before the next scene is asked for.
    co_await EndOfFrame();
    SceneList::Load(initScene);
}

void PreInitScene::On_AcceptToggle(bool accepted) { okButton->interactable = accepted; }

void PreInitScene::On_PrivacyPolicy() {
    Log::Info("On_PrivacyPolicy");
    OpenUrl(privacyUrl);
}

void PreInitScene::On_Ok() {
    // Stores the toggle's real state, so a stored false would bring the panel back at the next
    // start.
    Preferences::SetBool(prefkey, acceptToggle->IsOn());
    SceneList::Load(initScene);
}
