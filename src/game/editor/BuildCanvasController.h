#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/editor/BuildScene.h"
#include "game/editor/BuildSystem.h"
#include "game/editor/ColorsCanvas.h"
#include "game/editor/HiResScreenShots.h"
#include "game/maps/MapLoadSave.h"

/// What the editor's HUD does: switching between building and test play, the start box, the palettes, and leaving.
class BuildCanvasController : public Component {
public:
    enum class BuildMode { Build, Play };

    Asset<Kestro::SO::ActiveMapSO> activeMap;
    Asset<Kestro::BuildSystem::TypesConfig::MapItemsConfigSO> mapItems;
    Ref<Kestro::BuildSystem::MapLoadSave> mls;
    Ref<Kestro::BuildSystem::BuildSystem> buildSystem;
    Ref<BuildScene> buildScene;
    Ref<Kestro::Common::HiResScreenShots> ss;
    Ref<Camera> buildCamera;
    Ref<Kestro::Game::PlayerColliderControl> playerCC;  ///< On the test player.

    Ref<Image> selectedBlockImg;
    Ref<Object> CanvasBlocks;
    Ref<ColorsCanvas> CanvasColors;
    Ref<Object> buildModeButton, playModeButton;           ///< The mode button's face in each mode.
    std::vector<Ref<Object>> buildControls, playControls;  ///< The parts of the HUD that belong to one mode.

    /// The map could not be written. The editor stays open.
    Event<> OnSaveFailed;
    /// Leaving now would lose work: the player is to choose between `On_Exit`, `On_SaveExit` and `On_KeepEditing`.
    Event<> OnLeaveAsked;

    void On_Mode();
    void On_SpawnHere();
    void On_SpawnMe();
    void On_ChangeBlock();
    void On_ChangeColor(int idx);
    /// Leaves at once when nothing is unsaved, and asks first otherwise.
    void On_AskExit();
    void On_Exit();
    void On_SaveExit();
    /// The player answered the question of leaving by staying.
    void On_KeepEditing();

    /// Whether the map holds changes that are not in its file.
    bool HasUnsavedWork() const;

    /// The right angle that a start box gets for a yaw from 0 to 360.
    static float SpawnYaw(float yaw);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ModeChangeButtons();
    /// After the way out that the player chose: to the menu, or out of the program when he was closing the window.
    void Leave();

    BuildMode mode = BuildMode::Build;
    bool spawnedBefore = false;
    bool startMoved = false;
    bool closingTheWindow = false;  ///< While the question of leaving comes from the window's close button.
};
