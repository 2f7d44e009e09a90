/*
 * Runs the editor's HUD, where one mode value decides whether the builder's camera or the test
 * player is active, and which controls are shown. Leaving goes through a check for unsaved work.
 * The HUD's exit and the window's close button raise the same question, and a flag remembers which
 * of them asked, so that the answer leads to the menu or out of the program.
 */
#include "game/editor/BuildCanvasController.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/player/BaslangicKutu.h"
#include "game/startup/SceneLoader.h"

using Kestro::Game::BaslangicKutu;

void BuildCanvasController::Start() {
    selectedBlockImg->sprite = mapItems->Blocks.front().sprite;
    buildSystem->OnMinYChanged.Add(*playerCC, &Kestro::Game::PlayerColliderControl::SetResetY);
    ModeChangeButtons();
    CanvasColors->HideColorButtons();
}

void BuildCanvasController::OnEnable() {
    Application::closeKeeper = [hud = Ref<BuildCanvasController>(*this)] {
        // The handler is stored outside this object, so the reference is tested before use.
        // Without a HUD or unsaved work it returns false and asks nothing.
        if (!hud || !hud->HasUnsavedWork()) return false;
        hud->closingTheWindow = true;
        hud->OnLeaveAsked.Raise();
        return true;
    };
}

void BuildCanvasController::OnDisable() { Application::closeKeeper = {}; }

// A new start box is made from the loader's spawn cube, so it is recorded by a flag of its own
// beside the build system's.
bool BuildCanvasController::HasUnsavedWork() const { return startMoved || buildSystem->changed; }

void BuildCanvasController::ModeChangeButtons() {
    const bool building = mode == BuildMode::Build;
    buildModeButton->SetActive(building);
    playModeButton->SetActive(!building);
    for (const Ref<Object>& control : buildControls) control->SetActive(building);
    for (const Ref<Object>& control : playControls) control->SetActive(!building);
}

void BuildCanvasController::On_Mode() {
    const bool playing = mode == BuildMode::Build;
    mode = playing ? BuildMode::Play : BuildMode::Build;
    Log::Info("On_Mode: {}", playing ? "Play" : "Build");
    ModeChangeButtons();
    buildCamera->SetActive(!playing);
    playerCC->SetActive(playing);
    // Only the first switch to play with a start box present respawns the player. Without a box
    // the flag stays false, and the next switch tries again.
    if (playing && !spawnedBefore && BaslangicKutu::Newest()) {
        playerCC->Respawn();
        spawnedBefore = true;
    }
    Cursor::Lock();
}

// Rounds to the nearest quarter turn: 44 gives 0 and 45 gives 90. For 350, 395 / 90 is rounded
// down to 4, which the remainder turns into 0 instead of 360.
float BuildCanvasController::SpawnYaw(float yaw) { return std::fmod(std::floor((yaw + 45) / 90), 4.f) * 90; }

void BuildCanvasController::On_SpawnHere() {
    Log::Info("On_SpawnHere");
    startMoved = true;
    const Object& source = mode == BuildMode::Play ? playerCC->Owner() : buildCamera->Owner();
    mls->spawnCube->Copy(Kestro::BuildSystem::CellAt(source.Position()),
                         Yaw(SpawnYaw(EulerAngles(source.Rotation()).y)));
}

void BuildCanvasController::On_SpawnMe() {
    Log::Info("On_SpawnMe");
    if (mode == BuildMode::Play) return playerCC->Respawn();
    if (const BaslangicKutu* startBox = BaslangicKutu::Newest()) {
        buildCamera->Owner().SetPosition(startBox->SpawnPoint());
        buildCamera->Owner().SetRotation(startBox->Owner().Rotation());
    }
}

void BuildCanvasController::On_ChangeBlock() {
    Log::Info("On_ChangeBlock");
    buildScene->DisableInput();
    CanvasBlocks->SetActive(true);
}

void BuildCanvasController::On_ChangeColor(int idx) {
    Log::Info("On_ChangeColor");
    buildScene->DisableInput();
    CanvasColors->colorIdx = idx;
    CanvasColors->SetActive(true);
}

void BuildCanvasController::On_AskExit() {
    if (!HasUnsavedWork()) return On_Exit();
    // An earlier question may have come from the window; this one must end in the menu.
    closingTheWindow = false;
    OnLeaveAsked.Raise();
}

// A mark left standing could make a later On_Exit quit the program instead of opening the menu.
void BuildCanvasController::On_KeepEditing() { closingTheWindow = false; }

void BuildCanvasController::On_Exit() {
    Log::Info("On_Exit");
    Leave();
}

void BuildCanvasController::Leave() {
    if (closingTheWindow) return Application::Quit();
    SceneLoader::Load(SceneName::MenuScene);
}

void BuildCanvasController::On_SaveExit() {
    Log::Info("On_SaveExit");
    // The map is reopened, and pictured for the catalogue, from where the builder's camera stood.
    if (mode == BuildMode::Play) On_Mode();
    try {
        mls->SaveActiveMap();
    } catch (const std::system_error& error) {
        Log::Error("The map was not saved: {}", error.what());
        closingTheWindow = false;  // The window stays, with the work in it.
        // Returning here skips both the picture and the way out. A player who was testing finds
        // himself in build mode, since the switch above is not undone.
        return OnSaveFailed.Raise();
    }
    ss->TakeHiResShot(activeMap->activeMapFileName);
    Leave();
}
