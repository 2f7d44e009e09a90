#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"
#include "game/catalogue/MapListData.h"

class AdminSO;
class GameStateSO;
class LoadingCanvas;
class MapListApiManager;
class MapMatchApiManager;
class Recents;

/// In a season: finds out which map comes next, and takes the player there.
class SeasonNextMap : public Component {
public:
    Asset<AdminSO> adminSo;
    Asset<GameStateSO> gameStateSO;
    Ref<MapListApiManager> mapListApi;
    Ref<MapMatchApiManager> mapMatchApiManager;
    Ref<Recents> recents;
    Ref<LoadingCanvas> canvasLoading;

    MapListMapData nextLevel;  ///< Empty until the catalogue has named it.

    /// Also while the next map is not known yet, or is closed to players.
    bool isSeasonFinished() const { return nextLevel.seasonidx <= 0; }

    /// Opens the next map, or says why not and leaves the player where he is. Does nothing while that is under way.
    /// `routineName` is for the log.
    void GoToNextLevel(std::string routineName);

    void Start() override;

private:
    void OnNextListed(const MapListData& list);
    Routine NextLevelRoutine(std::string routineName);
};
