#pragma once

#include "engine/core/Object.h"
#include "game/ghosts/GhostSpawnerSO.h"
#include "game/ghosts/GhostsSO.h"
#include "game/startup/LastMapSO.h"

/// Keeps a few of the map's ghosts running, and replaces each one that reaches its end.
class GhostSpawner : public Component {
public:
    Asset<ApiConfigSO> apiConfigSO;
    Asset<GhostsSO> ghostsSO;
    Asset<LastMapSO> lastMapSo;
    Asset<GhostSpawnerSO> so;
    Ref<Object> ghostPlayer;  ///< The template.

    void OnCreate() override { ghostApi = Owner().Require<GhostApi>(); }
    void Start() override { StartRoutine(SpawnRoutine()); }

    void GhostFinished(std::string nick);
    /// Fetches the map's list into `so`.
    Routine UpdateGhostDataRoutine();

private:
    Routine SpawnRoutine();
    /// A ghost whose file cannot be had, or read, is skipped.
    Routine CreateGhostRoutine(GhostDoc gd, std::string nick, bool randomPos);
    Routine ResetGhost(std::string nick);

    Ref<GhostApi> ghostApi;
    bool useTempNicks = false;
};
