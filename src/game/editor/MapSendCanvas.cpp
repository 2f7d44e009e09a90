/*
 * Takes a map from the editor to the upload service and then back to the menu. Prepare frees the
 * cursor, stops the player's input, fills in the names and renders the thumbnail, and only then
 * lets the button work. Send reads the map's file, asks MapUpload for an objection, and passes the
 * upload to SaveMapSendRoutine, whose single answer goes to ShowResult. The button's interactable
 * state and the published flag together keep a map from being sent twice.
 */
#include "game/editor/MapSendCanvas.h"

#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/catalogue/AdminUI.h"
#include "game/catalogue/MenuScene.h"
#include "game/editor/HiResScreenShots.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/SceneLoader.h"
#include "game/startup/WebRequest.h"

using Kestro::Mainmenu::MapUpload;

Routine MapSendCanvas::Prepare() {
    btnSend->interactable = false;
    co_await EndOfFrame();
    Cursor::Unlock();
    inputManager->SetActive(false);
    Prefill();
    // Counted once, while the form opens; a map without data counts as 0.
    propCount = activeMap->activeMapData ? static_cast<int>(activeMap->activeMapData->props.size()) : 0;
    mapImage->SetActive(false);
    co_await Seconds(1);

    Picture imgTex = Camera::Main()->Render(thumbnailSize);
    // Encoded before the next line moves the picture into the texture.
    imgData = imgTex.ToJpeg(Kestro::Common::HiResScreenShots::jpegQuality);
    mapImage->sprite = Texture::From(std::move(imgTex));
    mapImage->SetActive(true);
    btnSend->interactable = true;
}

void MapSendCanvas::Prefill() {
    AdminUI::Clone offered{"", Prefs->ServerNick()};
    // An administrator is offered the name and nick of the last clone instead of an empty name and
    // the stored nick.
    if (adminSo->isAdminMode) offered = AdminUI::LastClone();
    inputMapName->SetValue(offered.mapName);
    inputNickName->SetValue(offered.nick);
    txtResult->text.clear();
}

void MapSendCanvas::On_Send() {
    if (!btnSend->interactable) return;  // Enter in a field comes here too.
    Log::Info("On_Send");
    StartRoutine(Send());
}

Routine MapSendCanvas::Send() {
    // Trimmed before the checks, so that a name of spaces counts as empty and the lengths are
    // those of what is sent.
    MapUpload upload{Strings::Trimmed(inputMapName->Value()), Strings::Trimmed(inputNickName->Value()), "", imgData,
                     propCount};
    try {
        // The upload takes the map from its file, not from the data in memory. A failed read is
        // shown to the player and leaves the button usable.
        upload.mapData = Files::Read(activeMap->activeMapFilePath);
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        ShowResult({.res = "The map's file could not be read", .error = error.what()});
        co_return;
    }
    Log::Info("strMap: {}", upload.mapData);

    const std::optional<std::string> objection = upload.Objection();
    txtResult->text = objection.value_or("Please wait. Sending map...");
    Log::Info("res: {}", txtResult->text);
    Log::Info("valid: {}", Strings::FromBool(!objection));
    // The button has not been switched off yet, so the player can correct the form and try again.
    if (objection) co_return;

    SetBusy(true);
    ResultMapUpload result;
    // The callback writes to a local of this routine, which stays alive because the routine is
    // waiting here.
    co_await SaveMapSendRoutine(std::move(upload), [&](const ResultMapUpload& reply) { result = reply; });
    // Must come before SetBusy(false), which reads the published flag set here to keep the button
    // off after a success.
    ShowResult(result);
    Log::Info("mapApi.SaveMap Complete {}", ToJson(result));
    SetBusy(false);
}

Routine MapSendCanvas::SaveMapSendRoutine(MapUpload upload, std::function<void(const ResultMapUpload&)> cb) {
    Log::Info("Application.version: {}", Platform::Get().device.appVersion);
    Log::Info("MapFormatVersion: {}", ApiConfigSO::i->MapFormatVersion);
    ResultMapUpload result;
    // Made before it is awaited: g++ 12 frees the temporaries of a co_await expression twice.
    Routine send = WebCall<ResultMapUpload>(
        upload.Request(), {.line = "Form upload complete! ", .text = ReplyLog::Text::After, .early = true},
        [&](ResultMapUpload reply, const std::string&) { result = std::move(reply); },
        [&](const std::string& error) { result.res = result.error = error; });
    try {
        co_await send;
    } catch (const WebFailure&) {
        // A reply that could not be read, as the log says; the player is told so, and may send again.
        result.res = result.error = "The server's answer could not be read. Please try again.";
    }
    // Reached after a reply, a reported error and an unreadable answer alike, so the caller gets
    // its one call in each case.
    cb(result);
}

void MapSendCanvas::ShowResult(const ResultMapUpload& result) {
    // Both are needed: no error, and the exact word "success".
    published = result.error.empty() && result.res == "success";
    txtResult->text = fmt::format(
        "<color=\"{}\">{}</color>", result.error.empty() ? "#00C625FF" : "#FF0000FF",
        published ? "Map Sent Successfully, Your map listed in new maps menu!" : RichText::Literal(result.res));
    if (!published) return;
    MenuScene::showNewMapsList = true;
    // Gives the player three seconds to read the message before the scene changes.
    After(3, &MapSendCanvas::LoadMenu);
}

void MapSendCanvas::SetBusy(bool busy) {
    btnSend->interactable = !busy && !published;
    if (canvasLoading) canvasLoading->SetActive(busy);
}

void MapSendCanvas::On_Close() {
    Log::Info("On_Close: ");
    LoadMenu();
}

void MapSendCanvas::LoadMenu() { SceneLoader::Load(SceneName::MenuScene); }
