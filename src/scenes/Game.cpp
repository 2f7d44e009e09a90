#include "scenes/Game.h"

#include "engine/core/SceneList.h"
#include "scenes/catalogue/Menu.h"
#include "scenes/startup/PrivacyGate.h"

void InstallGame() {
    SceneList::Add("preinit", BuildPrivacyGate);
    SceneList::Add("MenuScene", BuildMenuScene);

    SceneList::Load("preinit");
}
