#pragma once

#include "engine/core/Object.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/StateAsset.h"

class AnalyticsManagerSO;
class MapSendCanvas;
class PrefsSO;
namespace Kestro::BuildSystem {
class BuildSystem;
class MapLoadSave;
}  // namespace Kestro::BuildSystem
namespace Kestro::Common::InputSystem {
class InputManager;
}
namespace Kestro::Game {
class PlayerColliderControl;
}

/// The editor's scene controller. It must start before the map loader.
class BuildScene : public Component {
public:
    /// Set before loading the editor to have it open with the upload form.
    static inline ProcessWide<bool> showMapSendCanvas{false};

    Asset<AnalyticsManagerSO> analytics;
    Asset<PrefsSO> Prefs;
    Ref<Kestro::Game::PlayerColliderControl> playerCol;
    Ref<Kestro::BuildSystem::BuildSystem> buildSystem;
    Ref<Kestro::BuildSystem::MapLoadSave> mapLoadSave;
    Ref<Kestro::Common::InputSystem::InputManager> inputManager;
    Ref<MapSendCanvas> mapSendCanvas;
    Ref<Object> checkpointCanvas, checkpointButton;
    Ref<Object> finishCanvas;  ///< Says that the test is passed.

    /// "Save the checkpoint": the test player has touched one.
    void Olay_KontrolNoktasiKaydet(Vec3 cpos, Quat rot);
    /// "Level completed": he has reached the finish, and goes back to the start.
    void Olay_LevelTamamlandi();
    void SpawnCheckpoint();

    /// Hands the controls to a window, and takes them back.
    void DisableInput();
    void EnableInput();

    void Start() override;
    void OnDisable() override { showMapSendCanvas = false; }

private:
    void OnMapLoaded();
    void CheckpointCanvasFalse() { checkpointCanvas->SetActive(false); }
    void FinishCanvasFalse() { finishCanvas->SetActive(false); }
    void _disableInput();

    Vec3 lastCheckpoint{0};
    Quat lastCheckpointRot;
};
