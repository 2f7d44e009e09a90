/*
 * Sets up a new engine for the game: the state assets first, then the scene names with their
 * builders, and last the first scene.
 */
#include "scenes/Game.h"

#include "engine/core/SceneList.h"
#include "engine/platform/UrlOpener.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/RuntimeInit.h"
#include "scenes/ads/Ads.h"
#include "scenes/catalogue/Menu.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/maps/Catalogue.h"
#include "scenes/multiplayer/Multiplayer.h"
#include "scenes/player/LevelBadges.h"
#include "scenes/player/RunScene.h"
#include "scenes/startup/Init.h"
#include "scenes/startup/Languages.h"
#include "scenes/startup/Login.h"
#include "scenes/startup/PrivacyGate.h"
#include "scenes/startup/UnopenedLink.h"

void InstallGame(const std::string& servicesUrl) {
    // The address is captured by value, so the callback does not depend on the caller's string
    // still being there.
    ApiConfigSO::i.Ship([servicesUrl](ApiConfigSO& api) { api.urlOnlineCheck = servicesUrl + "/check"; });
    ShipMaps();
    ShipLevelBadges();
    ShipMultiplayer();
    ShipTranslations();
    // This also adds the two ads test scenes to the list.
    ShipAds(servicesUrl + "/videoads.json");
    SceneList::Add("preinit", BuildPrivacyGate);
    SceneList::Add("InitScene", BuildInitScene);
    SceneList::Add("LoginScene", BuildLoginScene);
    SceneList::Add("MenuScene", BuildMenuScene);
    SceneList::Add("BuildScene", BuildEditorScene);
    SceneList::Add("GameScene", BuildGameScene);
    OnUnopenedUrl(ShowUnopenedLink);

    RuntimeInit();
    // The name has to match one added above, so the load comes after the whole list.
    SceneList::Load("preinit");
}
