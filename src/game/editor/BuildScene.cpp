/*
 * Connects the parts of the editor's scene. Once a map has loaded, its miny goes to the test
 * player as the reset height and to the build system. The last checkpoint touched is kept as the
 * place to return to, and input is switched between the scene and its windows.
 */
#include "game/editor/BuildScene.h"

#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManagerSO.h"
#include "game/editor/BuildSystem.h"
#include "game/editor/MapSendCanvas.h"
#include "game/maps/MapLoadSave.h"
#include "game/player/FirstPersonController.h"
#include "game/player/InputManager.h"

void BuildScene::Start() {
    // Has to be registered before the loader raises the event, or neither receiver would get the
    // map's value.
    mapLoadSave->OnMapLoaded.Add(*this, &BuildScene::OnMapLoaded);
    analytics->StartSession(*this);
    Prefs->EnsureSensitivity();
    mapSendCanvas->SetActive(showMapSendCanvas);
}

void BuildScene::OnMapLoaded() {
    const double miny = mapLoadSave->data.miny;
    Log::Info("BuildScene OnMapLoaded miny: {}", miny);
    playerCol->SetResetY(miny);
    buildSystem->miny = static_cast<float>(miny);
}

void BuildScene::Olay_KontrolNoktasiKaydet(Vec3 cpos, Quat rot) {
    checkpointButton->SetActive(true);
    // Two units above the checkpoint: one touched at height 5 brings the player back at 7.
    lastCheckpoint = cpos + Vec3(0, 2, 0);
    lastCheckpointRot = rot;
    checkpointCanvas->SetActive(true);
    CancelTimers(&BuildScene::CheckpointCanvasFalse);
    After(2, &BuildScene::CheckpointCanvasFalse);
}

void BuildScene::Olay_LevelTamamlandi() {
    playerCol->Respawn();
    finishCanvas->SetActive(true);
    CancelTimers(&BuildScene::FinishCanvasFalse);
    After(4, &BuildScene::FinishCanvasFalse);
}

void BuildScene::SpawnCheckpoint() {
    // Without this the speed of a fall would carry on after the move.
    playerCol->fpsController->ResetSpeed();
    playerCol->fpsController->PlaceAt(lastCheckpoint, lastCheckpointRot);
}

void BuildScene::DisableInput() {
    // The manager stays active until the timer below fires, so the input it holds is cleared at
    // once.
    inputManager->ResetInputData();
    After(0.1, &BuildScene::_disableInput);
    Cursor::Unlock();
}

void BuildScene::_disableInput() { inputManager->SetActive(false); }

void BuildScene::EnableInput() {
    CancelTimers(&BuildScene::_disableInput);  // A window can be closed before that has fired.
    inputManager->ResetInputData();
    inputManager->SetActive(true);
    Cursor::Lock();
}
