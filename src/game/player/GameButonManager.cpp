/*
 * Passes each button on to the object that does the work, and spreads changed settings once their
 * window closes. The two buttons that resume play do not move the player: GameScene has already
 * respawned him when the run ended, and they only lift the suspension.
 */
#include "game/player/GameButonManager.h"

#include "game/analytics/AnalyticsManagerSO.h"
#include "game/multiplayer/GameNetwork.h"
#include "game/player/GameScene.h"
#include "game/player/PlayerController.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/SeasonNextMap.h"
#include "game/player/SettingsCanvas.h"
#include "game/player/TimeManager.h"
#include "game/startup/SceneLoader.h"

void GameButonManager::OnEnable() { canvasSettings->SettingsClosed.Add(*this, &GameButonManager::OnSettingsClosed); }

void GameButonManager::OnDisable() {
    // The canvas may be gone before this object when the scene is taken down.
    if (canvasSettings) canvasSettings->SettingsClosed.Remove(*this);
}

void GameButonManager::OnSettingsClosed() {
    gameNetwork->SendPlayerInfo();
    playerController->UpdateRandomSkins();
    playerController->UpdateSounds();
    canvasScoreBoard->ShowNick();
}

void GameButonManager::TryAgain() {
    gameScene->Resume();
    // CheckpointButton leaves the clock alone, because an attempt from a checkpoint goes on with
    // the same time.
    timeManager->StartTimer();
    analyticsManager->SendButtonTryAgain();
}

void GameButonManager::CheckpointButton() {
    gameScene->Resume();
    analyticsManager->SendButtonCheckpoint();
}

void GameButonManager::NextLevelButton() { seasonNextMap->GoToNextLevel("NextLevelButtonRoutine"); }

void GameButonManager::GoMainMenu() { SceneLoader::Load(SceneName::MenuScene); }

void GameButonManager::CloseWindow(const std::string& window) {
    // Only one name is held, so closing a second window before the first is brought back forgets
    // the first.
    lastWindow = window;
    ShowWindow(window, false);
}

// Reads and clears the name in one step, so a second call in a row shows nothing.
void GameButonManager::GetLastWindow() { ShowWindow(std::exchange(lastWindow, {}), true); }

void GameButonManager::ShowWindow(const std::string& window, bool show) {
    if (window == "settings") canvasSettings->SetActive(show);
    if (window == "scoreboard") canvasScoreBoard->SetActive(show);
}
