/*
 * Looks up the season's next map when the scene starts, and on request takes the player there.
 * Start asks the catalogue, OnNextListed keeps the answer in nextLevel, and GoToNextLevel runs the
 * routine that finds a server and downloads the map. Shared state changes only after both have
 * succeeded, just before the scene is loaded.
 */
#include "game/player/SeasonNextMap.h"

#include "engine/data/Record.h"
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/ListType.h"
#include "game/catalogue/MapDownload.h"
#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/Recents.h"
#include "game/multiplayer/GameNetworkSO.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/GameStateSO.h"
#include "game/startup/SceneLoader.h"

namespace {

void LogMatch(const MapInfoData& match) {
    Log::Info("nextmap GetMapMatchInfo comp");
    Log::Warning("match type: {}", match.type);
    Log::Info("nextmap match servername: {}", match.servername);
    Log::Info("nextmap match ipport: {}", match.ipport);
    Log::Info("nextmap match chatipport: {}", match.chatipport);
}

}  // namespace

void SeasonNextMap::Start() {
    if (gameStateSO->GameMode != GameMode::Season) return;
    // Asks for a single entry, the one after the current map: at SeasonMapIdx 4 it requests 5.
    StartRoutine(mapListApi->GetMapListRoutine(ListType::Season(gameStateSO->SeasonName), gameStateSO->SeasonMapIdx + 1,
                                               1, Bind(*this, &SeasonNextMap::OnNextListed)));
}

void SeasonNextMap::OnNextListed(const MapListData& list) {
    // Without a next map nextLevel stays as it was.
    if (list.data.empty()) return;
    nextLevel = list.data.front();
    // An index of -1 makes isSeasonFinished true, so a closed map counts as the end of the season
    // for everyone but administrators.
    if (!nextLevel.seasonactive && !adminSo->isAdminMode) nextLevel.seasonidx = -1;
}

void SeasonNextMap::GoToNextLevel(std::string routineName) {
    Log::Info("NextLevelButton");
    // The loading window doubles as the busy mark: while it is up, further clicks start nothing.
    if (!canvasLoading->IsShown()) StartRoutine(NextLevelRoutine(std::move(routineName)));
}

// The name is taken by value, so that it lives in the coroutine's own frame and not in the
// caller's.
Routine SeasonNextMap::NextLevelRoutine(std::string routineName) {
    Log::Info("{}", routineName);
    Log::Info("{}", ToJson(nextLevel));
    Log::Info("nextmap: {} {}", nextLevel.name, nextLevel.id);
    // Checked before the first request, since a map in a format this build cannot open needs no
    // server.
    if (!ApiConfigSO::i->OpensMapFormat(nextLevel.version)) co_return canvasLoading->Fail(LaunchFailure::TooNew);

    canvasLoading->Show("Connecting...");
    MapInfoData match;
    try {
        // The callback writes to a local by reference, which is valid because the frame outlives
        // the wait.
        co_await mapMatchApiManager->GetMapMatchInfoRoutine(
            nextLevel.name, [&](const MapInfoResultData& reply) { match = reply.result; });
    } catch (const RoutineFailure&) {
        co_return canvasLoading->Fail(LaunchFailure::NoServer);
    }
    LogMatch(match);

    canvasLoading->Show("Loading next map...");
    MapDownload download(nextLevel.id);
    Log::Info("mapurl: {}", download.url);
    co_await download.Fetch();
    if (download.failure) co_return canvasLoading->Fail(*download.failure);
    Log::Info("{}", download.text);

    // Only now does anything change: after a failure the player goes on in this room, and his times are this map's.
    recents->Remove(Kestro::SO::GameNetworkSO::i->serverRoom);
    recents->Add(nextLevel.name);
    JoinSetup::Join(match.Room());
    nextLevel.NoteAsLastMap();
    // Moved on before loading, so that the next Start asks for the map after this one: from 4 to
    // 5, then a request for 6.
    ++gameStateSO->SeasonMapIdx;
    SceneLoader::Load(SceneName::GameScene);
}
