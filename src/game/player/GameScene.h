#pragma once

#include "engine/core/Object.h"
#include "engine/core/StateAsset.h"

class AdManagerSO;
class AnalyticsManagerSO;
class AnalyticsSO;
class AudioSystem;
class GameStateSO;
class GhostRecorder;
class PrefsSO;
class SeasonNextMap;
class SeasonsSO;

namespace Kestro {

namespace BuildSystem {
class MapLoadSave;
}
namespace Common::FPSController {
class FirstPersonController;
}
namespace Common::InputSystem {
class InputData;
class InputManager;
}  // namespace Common::InputSystem
namespace Game::Multiplayer {
class GameNetwork;
}
namespace Game {
class DeathControlPanel;
class PlayerColliderControl;
class ScoreBoardCanvas;
class TimeManager;
}  // namespace Game
namespace SO {
class PlayerRanksSO;
}

/// Runs the attempts on one map: puts the player on the start box, and orders all that follows his first step, a
/// checkpoint, a death and the finish. While the end-of-run window is up he already stands where he will go on.
class GameScene : public Component {
public:
    Asset<GameStateSO> gameStateSO;
    Asset<PrefsSO> Prefs;
    Asset<AnalyticsSO> analyticsSo;
    Asset<AnalyticsManagerSO> analyticsManager;
    Asset<SeasonsSO> seasonsSO;
    Asset<SO::PlayerRanksSO> playerRanksSO;
    Asset<AdManagerSO> adManagerSo;

    Ref<AudioSystem> audioSystem;
    Ref<Common::FPSController::FirstPersonController> fpsController;
    Ref<Game::PlayerColliderControl> playerCol;
    Ref<Common::InputSystem::InputManager> inputManager;
    Ref<Common::InputSystem::InputData> inputData;
    Ref<BuildSystem::MapLoadSave> mapLoadSave;
    Ref<Game::TimeManager> timeManager;
    Ref<Game::ScoreBoardCanvas> canvasScoreboard;
    Ref<Game::DeathControlPanel> deathPanel;
    Ref<GhostRecorder> ghostRecorder;  ///< Optional.
    Ref<Game::Multiplayer::GameNetwork> gameNetwork;
    Ref<SeasonNextMap> seasonNextMap;
    Ref<Object> checkpointCanvas;  ///< The banner.
    Ref<Object> testPlanes;        ///< Ground to stand on when there is no map.

    // "Olay" is an event.
    void Olay_FirstInput();
    /// "Save the checkpoint".
    void Olay_KontrolNoktasiKaydet(Vec3 cpos, Quat rot);
    /// "The player fell": any death.
    void Olay_OyuncuDustu();
    /// "Level completed".
    void Olay_LevelTamamlandi();

    /// Takes the window away and gives control back; one of the two spawns follows.
    void Resume();
    /// A new attempt from the start box.
    void SpawnChar();
    /// Goes on from the last checkpoint, on the same clock.
    void SpawnCheckpoint();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnMapLoaded();
    Routine StartClockAfterLoading();
    void BeginAttempt();
    void RewardWin();
    void EndGhostRecording(const char* type);
    void ShowWindow(int title);
    void Suspend(double inputOffAfter);

    bool InSeason() const;
    void UnlockSeason(int index);
    void SendMapPlayingRepeating();
    void SwitchInputOff();
    void HideCheckpointBanner() { checkpointCanvas->SetActive(false); }

    Vec3 lastCheckpoint{0};
    Quat lastCheckpointRot;
    bool checkpointActive = false;  ///< One has been saved since the player last stood on the start box.
    bool winGameControl = false;    ///< A finish that the window's buttons have yet to be arranged for.
    double timeLastWin = 0;
};

}  // namespace Kestro
