/*
 * Runs the pop-up of one of the player's own maps: it shows the picture, opens the map for play or
 * editing, and fills the panels for deleting and sending. `fileName` must be set before the pop-up
 * is activated. Playing and editing share one routine, which loads the file into the active map
 * and then changes the scene. The loading cover doubles as the sign that a map is already being
 * opened.
 */
#include "game/catalogue/MapPopController.h"

#include "engine/data/Record.h"
#include "engine/net/Http.h"
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/AdminUI.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/LoadingCanvas.h"
#include "game/editor/BuildScene.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/SceneLoader.h"

using Kestro::SO::ThumbnailPath;
using Kestro::SO::UserMapsFolder;

void MapPopController::OnEnable() {
    imgTex = LoadMapPicture(ThumbnailPath(fileName));
    // The delete and send panels show `imgTex` too, so the fallback is stored there and not just
    // in the preview.
    if (!imgTex) imgTex = noThumbnail;
    preview->sprite = imgTex;
    pnlDelete->SetActive(false);
    pnlSend->SetActive(false);
}

// Returns false once the failure window is up, so the caller has nothing left to report.
bool MapPopController::LoadMapData(const std::string& name) {
    const Path path = UserMapsFolder() / name;
    const auto refuse = [&](LaunchFailure failure, const std::string& why) {
        Log::Error("{} cannot be opened: {}", name, why);
        mlcc->CanvasLoading->Fail(failure);
        return false;
    };
    // Reading and parsing take many times the file's size in memory, and seconds on the main thread.
    const std::size_t largest = Http::largestDownload;
    std::error_code unknown;
    // This form of `file_size` reports errors through `unknown` instead of throwing. A file whose
    // size cannot be found goes on to the read, which reports it as missing.
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown && size > largest)
        return refuse(LaunchFailure::Damaged,
                      fmt::format("it holds {} bytes, more than the {} that a map may", size, largest));
    try {
        activeMap->activeMapData = MapData::Parse(Files::Read(path));
    } catch (const std::system_error& error) {
        return refuse(LaunchFailure::Missing, error.what());
    } catch (const JsonError& error) {
        return refuse(LaunchFailure::Damaged, error.what());
    }
    // Set only after parsing has succeeded, so the name, the path and the data of the active map
    // belong together.
    activeMap->activeMapFileName = name;
    activeMap->activeMapFilePath = path;
    Log::Info("activeMapData: {} blocks, {} props", activeMap->activeMapData->data.size(),
              activeMap->activeMapData->props.size());
    return true;
}

void MapPopController::On_Play() {
    // A second click while a map is opening does nothing.
    if (!mlcc->CanvasLoading->IsShown()) StartRoutine(OpenRoutine(fileName, SceneName::GameScene, false));
}

void MapPopController::OpenEditor(bool toSend) {
    Log::Info("On_Edit: {}", fileName);
    if (!mlcc->CanvasLoading->IsShown()) StartRoutine(OpenRoutine(fileName, SceneName::BuildScene, toSend));
}

// `name` is a copy because the routine goes on in a later frame, when another card may have
// changed `fileName`.
Routine MapPopController::OpenRoutine(std::string name, SceneName scene, bool toSend) {
    mlcc->CanvasLoading->Show("Loading Map");
    // Gives the cover a frame to appear before the load blocks the main thread.
    co_await NextFrame();
    if (!LoadMapData(name)) co_return;
    if (scene == SceneName::GameScene) {
        // Nothing of the last catalogue map may stay, or this run would be reported as one of that map's.
        GameStateSO::i->GameMode = GameMode::Normal;
        LastMapSO::i->Forget();
        JoinSetup::Leave();
    }
    // Static, and so set on every run: otherwise a map opened to be sent would leave the flag on
    // for the next one.
    BuildScene::showMapSendCanvas = toSend;
    SceneLoader::Load(scene);
}

// Only fills the panel that asks for confirmation; the file is removed by On_Delete.
void MapPopController::On_DeleteConfirm() {
    pnlDelete->Child("txtMapName").Require<Text>().text = txtMapName->text;
    pnlDelete->Child("Image").Require<Image>().sprite = imgTex;
    Log::Info("On_DeleteConfirm: {}", ThumbnailPath(fileName).string());
}

void MapPopController::On_Delete() {
    Log::Info("On_Delete: {}", fileName);
    // `fileName` already ends in ".json", unlike the id that MapListLocalUserMaps::On_DeleteMap
    // takes.
    std::filesystem::remove(UserMapsFolder() / fileName);
}

void MapPopController::On_SendConfirm() {
    auto& inputNickName = pnlSend->Child("inputNickName").Require<InputField>();
    auto& inputMapName = pnlSend->Child("inputMapName").Require<InputField>();
    AdminUI::Clone offered;
    // Without admin mode `offered` stays as constructed. Both fields are written either way, which
    // replaces what was typed for an earlier map.
    if (adminSo->isAdminMode) offered = AdminUI::LastClone();
    inputMapName.SetValue(offered.mapName);
    inputNickName.SetValue(offered.nick);
    pnlSend->Child("txtResult").Require<Text>().text.clear();
    Log::Info("inputNickName:{}", inputNickName.Value());
    Log::Info("inputMapName:{}", inputMapName.Value());
    pnlSend->Child("Image").Require<Image>().sprite = imgTex;
}

void MapPopController::showNewMaps() {
    Log::Info("showNewMaps");
    mlcc->On_LoadMapsButton(ListType::newest);
    SetActive(false);
}

void MapPopController::On_Close() {
    Log::Info("On_Close: ");
    SetActive(false);
}
