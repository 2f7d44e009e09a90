#pragma once

#include "engine/core/Object.h"
#include "game/ghosts/GhostRecorderSO.h"
#include "game/ghosts/GhostSpawner.h"
#include "game/startup/PrefsSO.h"

/// Samples each attempt, keeps the last one in a file, and uploads those that are worth watching.
class GhostRecorder : public Component {
public:
    Asset<GhostRecorderSO> so;
    Asset<PrefsSO> Prefs;
    Asset<GhostsSO> ghostsSO;
    Asset<LastMapSO> lastMapSo;
    Asset<GhostSpawnerSO> ghostSpawnerSO;
    Ref<GhostSpawner> ghostSpawner;
    Ref<Object> player;

    void Start() override;

    void StartNewRecording();
    /// `time` is in whole seconds; `type` is "king" or "fail". Unless it uploads, it is done without waiting.
    Routine EndRecordingRoutine(std::string nick, int time, std::string type);

private:
    void RecordPos();
    bool PassesGates() const;
    void OnSent(const ResultGhostUpload& result, const std::string& text);

    Ref<GhostApi> ghostApi;
    GhostData gd;
    Path filename;
    Vec3 startPos;
    bool cfgEnabled = false;
    bool paused = true;

    // The gates. A run that is exactly on one passes.
    int uploadMinTime = 11, uploadMaxTime = 299;  ///< Seconds.
    int uploadMinDistance = 999;                  ///< Centimetres.
};
