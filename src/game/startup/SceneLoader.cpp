/*
 * Translates a SceneName into the scene's text name for SceneList, and sets the ad package's debug
 * flag on every load.
 */
#include "game/startup/SceneLoader.h"

#include "engine/core/SceneList.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"

std::string NameOf(SceneName scene) {
    // Indexed by the enum's value, so the order must match SceneName: GameScene is 3 and finds
    // names[3].
    constexpr const char* names[]{"InitScene",    "LoginScene", "MenuScene", "GameScene",
                                  "TestAdsScene", "BuildScene", "DemoHome",  "MaxSampleScene"};
    return names[static_cast<int>(scene)];
}

void SceneLoader::Load(SceneName name) {
    // Written for every scene, so leaving TestAdsScene turns debug off again.
    Platform::Get().adPackage->settings.debug = name == SceneName::TestAdsScene;
    SceneList::Load(NameOf(name));
}

bool SceneLoader::IsActive(SceneName name) { return SceneList::ActiveName() == NameOf(name); }
