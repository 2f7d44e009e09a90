/*
 * Puts the map editor's scene together in three steps: make the services, the map world and the
 * player's rig, then set the references between them, then fill the scene with a first map and the
 * editor's windows. The components work together only through the references set here, so a new
 * one has to be both made and joined up. The `Editor` struct hands the shared parts to the
 * functions that build the screens.
 */
#include "scenes/editor/EditorScene.h"

#include "game/analytics/AnalyticsManagerSO.h"
#include "game/editor/BuildSystemCamera.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/maps/Catalogue.h"
#include "scenes/maps/MapWorld.h"
#include "scenes/player/Music.h"
#include "scenes/startup/AutoQuality.h"
#include "scenes/startup/SceneServices.h"

using namespace Kestro::BuildSystem;

namespace {

/// What a new map starts with. A loaded map clears it away.
void BuildStarterIsland(const MapLoadSave& loader) {
    // Three blocks wide and five long, 15 in all, at height 0.
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 3; ++z) loader.mapItems->Blocks[Blocks::Grass].prefab->Copy(Vec3(x, 0, z));
    // One above the grass, so that it stands on the block at the origin and does not share its
    // cell.
    loader.spawnCube->Copy(Vec3(0, 1, 0));
}

Camera& BuildFlyCamera(const PlayerRig& rig) {
    Object& camera = Object::Create("BuildCamera");
    camera.SetPosition({3.6f, 4.5f, -2.6f});
    // Reads the position, which has to be set first. From there to (0, 0.5, 2) is (-3.6, -4, 4.6):
    // down, and along +z over the island.
    camera.SetRotation(LookRotation(Vec3(0, 0.5f, 2) - camera.Position()));
    camera.Add<BuildSystemCamera>().input = rig.inputData;
    auto& lens = camera.Add<Camera>();
    lens.farPlane = 72;  // Nearer than in play: here each block is drawn whole, hidden faces and all.
    return lens;
}

BuildLimits& BuildLayerLimits() {
    auto& keeper = Object::Create("BuildLimits").Add<BuildLimits>();
    // The names are the layers that the block templates give their blocks. A portal colour gets
    // two, as two make a pair.
    keeper.limits = {{"checkpoint", 100}, {"portal1", 2}, {"portal2", 2},
                     {"portal3", 2},      {"portal4", 2}, {"portal5", 2}};
    return keeper;
}

// Joins the player's collision events to the scene and to sounds. A checkpoint and a finish are
// handled by the scene, a death by the collision component's own `Respawn`.
void WireTestPlay(const Editor& editor, AudioSystem& audio) {
    auto& collisions = editor.rig.collisions;
    const auto sound = [&](const char* name) { return Bind(audio, &AudioSystem::Play, name); };
    collisions.OnCheckpointSave.Add(editor.scene, &BuildScene::Olay_KontrolNoktasiKaydet);
    collisions.OnCheckpointSave.Add(sound("checkpoint"));
    collisions.OnLavelComplete.Add(editor.scene, &BuildScene::Olay_LevelTamamlandi);
    collisions.OnLavelComplete.Add(sound("win"));
    collisions.OnPlayerDown.Add(collisions, &Kestro::Game::PlayerColliderControl::Respawn);
    collisions.OnPlayerDown.Add(sound("death"));
    editor.rig.player.SetActive(false);
}

}  // namespace

void BuildEditorScene() {
    BuildTranslateSystem();
    AudioSystem& audio = BuildAudioSystem();
    auto& scene = Object::Create("BuildScene").Add<BuildScene>();
    auto& builder = Object::Create("BuildSystem").Add<BuildSystem>();
    MapLoadSave& loader = BuildMapWorld(MapUse::Edit);
    auto& hud = Object::Create("BuildCanvasController").Add<BuildCanvasController>();
    // Lives only until this function returns: what is called below may keep the components it
    // refers to, but not a reference to the struct.
    const Editor editor{scene, builder, hud, BuildPlayerRig(audio)};

    scene.playerCol = editor.rig.collisions;
    scene.buildSystem = builder;
    scene.mapLoadSave = loader;
    scene.inputManager = editor.rig.inputManager;

    builder.buildLimits = BuildLayerLimits();
    builder.portalManager = editor.rig.portals;
    builder.playerColliderControl = editor.rig.collisions;

    hud.mls = loader;
    hud.buildSystem = builder;
    hud.buildScene = scene;
    hud.ss = Object::Create("HiResScreenShots").Add<Kestro::Common::HiResScreenShots>();
    // Set before the view distance stepper is built, which reads the camera back from here.
    hud.buildCamera = BuildFlyCamera(editor.rig);
    hud.playerCC = editor.rig.collisions;

    WireTestPlay(editor, audio);
    BuildStarterIsland(loader);
    BuildAimMarker(editor);
    BuildPalettes(editor);
    BuildEditorHud(editor);
    BuildUploadForm(editor);
    // A builder moves slowly and has to see what he builds on: he gives up smoothness before distance.
    BuildViewDistanceStepper(*hud.buildCamera, 24);
    BuildMusic();
}
