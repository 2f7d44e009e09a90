#include "game/player/GameScene.h"

#include "engine/input/Input.h"
#include "game/ads/AdManagerSO.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/catalogue/SeasonsSO.h"
#include "game/ghosts/GhostRecorder.h"
#include "game/maps/MapLoadSave.h"
#include "game/multiplayer/DeathControlPanel.h"
#include "game/multiplayer/GameNetwork.h"
#include "game/player/FirstPersonController.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerColliderControl.h"
#include "game/player/ScoreBoardCanvas.h"
#include "game/player/SeasonNextMap.h"
#include "game/player/TimeManager.h"
#include "game/startup/AudioSystem.h"
#include "game/startup/GameStateSO.h"

namespace Kestro {

namespace {

constexpr double shortestWinGap = 1;  ///< Seconds. A finish sooner than this after the last earns nothing.
constexpr double bannerSeconds = 2;
constexpr float checkpointHeight = 2;  ///< Metres above the checkpoint's block at which the player comes back.

std::string Written(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

// Writing the log costs frames, so it is off during play.
void GameScene::OnEnable() { Log::SetEnabled(false); }
void GameScene::OnDisable() { Log::SetEnabled(true); }

void GameScene::Start() {
    gameStateSO->gameActive = true;
    timeLastWin = Time::Now();
    mapLoadSave->OnMapLoaded.Add(*this, &GameScene::OnMapLoaded);
    if (SO::ActiveMapSO::i->activeMapData) testPlanes->Destroy();
    SpawnChar();

    if (InSeason()) {
        Log::Info("gameStateSO.SeasonName: {}", gameStateSO->SeasonName);
        Log::Info("gameStateSO.SeasonMapIdx: {}", gameStateSO->SeasonMapIdx);
        UnlockSeason(gameStateSO->SeasonMapIdx);
    }
    StartRoutine(analyticsManager->SendMapEnter());
    playerRanksSO->ShowLevelUp();
    Prefs->EnsureSensitivity();
    analyticsManager->StartSession(*this);
    Repeat(5, 61, &GameScene::SendMapPlayingRepeating);
}

void GameScene::OnMapLoaded() {
    Log::Info("GameManagerNew OnMapLoaded miny: {}", mapLoadSave->data.miny);
    playerCol->SetResetY(mapLoadSave->data.miny);
    playerCol->Respawn();  // Only now is there a start box.
    StartRoutine(StartClockAfterLoading());
}

/// The time that the map took to build shows up in the next frame, and is not the player's.
Routine GameScene::StartClockAfterLoading() {
    co_await NextFrame();
    timeManager->StartTimer();
    timeManager->Update();
}

void GameScene::SendMapPlayingRepeating() {
    Log::Info("analytics SendMapRlayingRepeating");
    StartRoutine(analyticsManager->SendMapPlaying());
}

bool GameScene::InSeason() const { return gameStateSO->GameMode == GameMode::Season; }

void GameScene::UnlockSeason(int index) {
    seasonsSO->SetSeasonUnlockIndex(gameStateSO->SeasonName, index);
    StartRoutine(
        analyticsManager->SendSeasonUnlock(gameStateSO->SeasonName, std::to_string(gameStateSO->SeasonMapIdx)));
}

void GameScene::SpawnChar() {
    checkpointActive = false;
    timeManager->ResetTimer();
    playerCol->Respawn();
    BeginAttempt();

    const bool nextLevelOnOffer = InSeason() && winGameControl && !seasonNextMap->isSeasonFinished();
    if (nextLevelOnOffer) winGameControl = false;
    canvasScoreboard->checkpointButton->SetActive(false);
    canvasScoreboard->ShowTryTwo(nextLevelOnOffer);
}

void GameScene::SpawnCheckpoint() {
    fpsController->PlaceAt(lastCheckpoint, lastCheckpointRot);
    BeginAttempt();
    canvasScoreboard->checkpointButton->SetActive(true);
    canvasScoreboard->ShowTryTwo(true);
}

void GameScene::BeginAttempt() {
    adManagerSo->paused = false;
    inputManager->SetActive(true);
    StartRoutine(analyticsManager->SendMapPlaying());
}

void GameScene::Resume() {
    // A quick hand gets here before the input has been switched off. Do that now: it must not happen in the new
    // attempt, and switching it on again is what makes the next step a first one.
    CancelTimers(&GameScene::SwitchInputOff);
    SwitchInputOff();

    winGameControl = false;
    fpsController->SetEnabled(true);
    canvasScoreboard->SetActive(false);
    gameStateSO->gameActive = true;
    playerRanksSO->ShowLevelUp();
}

void GameScene::Suspend(double inputOffAfter) {
    gameStateSO->gameActive = false;
    fpsController->SetEnabled(false);
    Cursor::Unlock();
    inputData->ResetInput();
    After(inputOffAfter, &GameScene::SwitchInputOff);
    adManagerSo->paused = true;
}

void GameScene::SwitchInputOff() { inputManager->SetActive(false); }

void GameScene::ShowWindow(int title) {
    canvasScoreboard->RefreshUI();
    canvasScoreboard->ScoreboardTitle(title);
    canvasScoreboard->SetActive(true);
}

void GameScene::Olay_FirstInput() {
    Log::Info("Olay_FirstInput");
    if (!ghostRecorder) return Log::Warning("GhostRecorder.i null");
    ghostRecorder->StartNewRecording();
}

void GameScene::EndGhostRecording(const char* type) {
    if (!ghostRecorder) return Log::Warning("GhostRecorder.i null");
    StartRoutine(ghostRecorder->EndRecordingRoutine(Prefs->ServerNick(), timeManager->Seconds(), type));
}

void GameScene::Olay_KontrolNoktasiKaydet(Vec3 cpos, Quat rot) {
    if (!gameStateSO->gameActive) return;
    lastCheckpoint = cpos + Axis::up * checkpointHeight;
    lastCheckpointRot = rot;
    checkpointActive = true;

    if (!checkpointCanvas->IsActive()) audioSystem->Play("checkpoint");
    checkpointCanvas->SetActive(true);
    CancelTimers(&GameScene::HideCheckpointBanner);
    After(bannerSeconds, &GameScene::HideCheckpointBanner);

    Log::Info("cpos: {} lastCheckpoint: {}", Written(cpos), Written(lastCheckpoint));
    playerRanksSO->SavePrefs();
}

void GameScene::Olay_OyuncuDustu() {
    playerRanksSO->SavePrefs();
    audioSystem->Play("death");
    Log::Info("Olay_OyuncuDustu");
    deathPanel->AddDeath(Prefs->ServerNick());

    canvasScoreboard->nextLevelButton->SetActive(false);
    ShowWindow(Game::ScoreBoardCanvas::deathTitle);
    EndGhostRecording("fail");

    if (checkpointActive)
        SpawnCheckpoint();
    else
        SpawnChar();
    Suspend(Time::Delta());
    playerRanksSO->resetDefaultValues();
}

void GameScene::Olay_LevelTamamlandi() {
    // Both of the player's volumes report the finish, and one may do so in the very step of a death, when the clock
    // is back at zero.
    if (!gameStateSO->gameActive) return;

    const double gap = Time::Now() - std::exchange(timeLastWin, Time::Now());
    Log::Info("diff_win: {}", gap);
    if (gap >= shortestWinGap) RewardWin();
    ShowWindow(Game::ScoreBoardCanvas::kingTitle);

    winGameControl = true;
    SpawnChar();
    Suspend(0.1);

    if (InSeason()) {
        canvasScoreboard->nextLevelButton->SetActive(!seasonNextMap->isSeasonFinished());
        UnlockSeason(gameStateSO->SeasonMapIdx + 1);
    }
}

void GameScene::RewardWin() {
    playerRanksSO->WinExp(timeManager->Seconds());
    playerRanksSO->SavePrefs();
    gameNetwork->SendLevelComplete(Prefs->ServerNick(), 0, timeManager->Diff());
    EndGhostRecording("king");
    audioSystem->Play("win");
    analyticsSo->GamesWon.Increment();
}

}  // namespace Kestro
