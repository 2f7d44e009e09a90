// The road from a click on a catalogue map to the game scene.

#include "engine/platform/UrlOpener.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/ListType.h"
#include "game/catalogue/MapDownload.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/MenuScene.h"
#include "game/catalogue/Recents.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/SceneLoader.h"

namespace {

// The mode depends on the list that was clicked, not on the map: from "season/S4" a map is played
// in Season mode, from "popular" the same map is played in Normal mode. In Normal mode the
// season's name and index keep their earlier values, so they mean something only in Season mode.
void NoteChoice(const MapElement& map, const std::string& maptype) {
    GameStateSO& state = *GameStateSO::i;
    state.GameMode = ListType::IsSeason(maptype) ? GameMode::Season : GameMode::Normal;
    Log::Info("#ml# GameMode: {}  #ml#", NameOf(state.GameMode));
    if (state.GameMode == GameMode::Season) {
        state.SeasonName = map.seasonName;
        state.SeasonMapIdx = map.seasonMapIdx;
    }

    Log::Info("#ml# {}, {}  #ml#", map.mapname, map.nick);
    map.Entry().NoteAsLastMap();
}

// Ends the launch before any request is made. The canvas stays up until VersionCanvasKapat closes
// it.
void RefuseVersion(CanvasMapList& list, const std::string& version) {
    list.txtVersionError->text =
        fmt::format("Invalid Version (Your Version: {} - Map Version: {}) Please Update Stridefall.",
                    ApiConfigSO::i->MapFormatVersion, version);
    Log::Error("{}  #ml#", list.txtVersionError->text);
    list.goVersionCanvas->SetActive(true);
}

// Runs as the callback of the match lookup, so the room is set before the download of the map
// begins.
void Join(const MapInfoResultData& reply) {
    const MapInfoData& match = reply.result;
    Log::Info("#ml# GetMapMatchInfo comp  #ml#");
    Log::Warning("match type: {}  #ml#", match.type);
    Log::Info("#ml# match servername: {}  #ml#", match.servername);
    Log::Info("#ml# match ipport: {}  #ml#", match.ipport);
    Log::Info("#ml# match chatipport: {}  #ml#", match.chatipport);
    JoinSetup::Join(match.Room());
}

}  // namespace

void CanvasMapList::On_ElementClicked(Ref<Object> el2) {
    Log::Info("On_ElementClicked");
    // The routine gets its own copy of `maptype`, so a list loaded while it waits does not change
    // the mode of this launch.
    StartRoutine(On_ElementClickedRoutine(el2, maptype));
}

Routine CanvasMapList::On_ElementClickedRoutine(Ref<Object> el2, std::string maptype) {
    Log::Info("On_ElementClickedRoutine");
    // Cards of the player's own maps are answered by MapListLocalUserMaps::On_ElementClicked,
    // which makes the opposite test.
    if (*listingType != MapListingType::Api) co_return;
    Log::Info("#ml# MapListCanvasController OnElementClicked  #ml#");
    Log::Info("#ml# {}  #ml#", el2->Child("pnlMap").name);
    // Copied out of the card before the first wait, so the launch no longer depends on the card
    // afterwards.
    const MapElement map = MapElement::ReadFrom(*el2);
    NoteChoice(map, maptype);

    CanvasMapList& list = *(*MenuScene::i)->canvasMapList;
    if (!ApiConfigSO::i->OpensMapFormat(map.version)) co_return RefuseVersion(list, map.version);

    MapDownload download(map.mapid);
    Log::Info("#ml# mapurl: {}  #ml#", download.url);
    LoadingCanvas& loading = *list.CanvasLoading;
    loading.Show("Finding Best Server");
    try {
        co_await (*MapMatchApiManager::i)->GetMapMatchInfoRoutine(map.mapname, Join);
    } catch (const RoutineFailure&) {
        co_return loading.Fail(LaunchFailure::NoServer);
    }

    loading.Show("Loading Map");
    co_await download.Fetch();
    // Past this point the file has been parsed, so a map that could not be opened never enters the
    // recent maps.
    if (download.failure) co_return loading.Fail(*download.failure);

    (*Recents::i)->Add(map.mapname);
    Log::Info("recents.Add: {}", map.mapname);
    Log::Info("#ml# {}  #ml#", download.text);
    // On success the cover is left up, which keeps MapPopController from opening a second map
    // meanwhile.
    SceneLoader::Load(SceneName::GameScene);
}

void CanvasMapList::VersionCanvasKapat() { goVersionCanvas->SetActive(false); }

void CanvasMapList::versionMarketUpdate() { OpenUrl(storePage); }
