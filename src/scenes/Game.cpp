#include "scenes/Game.h"

#include "engine/core/SceneList.h"
#include "scenes/startup/PrivacyGate.h"

void InstallGame() {
    SceneList::Add("preinit", BuildPrivacyGate);

    SceneList::Load("preinit");
}
