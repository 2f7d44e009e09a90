/*
 * Starts loading the login or the test scene, then shows a copy of the console if the preferences
 * ask for it.
 */
#include "game/startup/InitScene.h"

#include "game/startup/SceneLoader.h"

void InitScene::Start() {
    SceneLoader::LoadAsync(adminSo->isTestSceneMode ? SceneName::TestAdsScene : SceneName::LoginScene);
    if (prefsSo->ConsoleMode()) goIngameConsole->Copy().SetActive(true);
}
