/*
 * Puts the game scene together: BuildGameScene makes the core through BuildRun and then lets
 * rooms, ghosts, ads and other extras attach to it. BuildRun creates the pieces in the order in
 * which they need each other and gathers them in a RunScene. Only then does it wire them, since
 * the session, the button manager and the score board refer to one another in circles. What the
 * player does reaches the session through the events bound in WireSession.
 */
#include "scenes/player/RunScene.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MapMatchApiManager.h"
#include "game/catalogue/Recents.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerShape.h"
#include "scenes/ads/RunAds.h"
#include "scenes/catalogue/AdminScreens.h"
#include "scenes/catalogue/LoadingScreen.h"
#include "scenes/ghosts/Ghosts.h"
#include "scenes/maps/MapWorld.h"
#include "scenes/multiplayer/Invitations.h"
#include "scenes/multiplayer/Room.h"
#include "scenes/player/Figure.h"
#include "scenes/player/Music.h"
#include "scenes/player/RankDisplay.h"
#include "scenes/startup/AutoQuality.h"
#include "scenes/startup/SceneServices.h"
#include "scenes/theme/Builders.h"

using Kestro::GameScene;

namespace {

Object& BuildTestPlanes() {
    // One size serves the collider and the mesh, so the ground that is seen is the ground that is
    // stood on.
    const Vec3 size{40, 1, 40};
    Object& ground = Object::Create("TestPlanes");
    ground.SetPosition({0, -1, 0});
    ground.Add<BoxCollider>(size);
    ground.Add<MeshRenderer>(MeshBuilder().Box({}, size).Build()).color = Theme::good;
    return ground;
}

// Gives the player a hand and a body, and returns the component that holds his skins. The hand is
// built on the camera's object, so that it follows the view, while the body is built on the player
// himself.
PlayerController& BuildPlayerLooks(const PlayerRig& rig) {
    auto& controller = rig.player.Add<PlayerController>();
    controller.audioSource = rig.sounds;

    controller.handSkin = rig.player.Add<PlayerHandSkin>();
    controller.handSkin->handMesh = BuildHand(rig.camera.Owner());
    controller.handSkin->handMats = RunnerSkins();

    // The player's origin lies originHeight above his soles, so the figure is lowered by that much
    // to put its feet on the floor.
    const Figure figure = BuildOwnFigure(rig.player, -PlayerShape::originHeight);
    controller.bodySkin = rig.player.Add<PlayerBodySkin>();
    controller.bodySkin->_mesh = figure.body;
    controller.bodySkin->_materials = RunnerSkins();
    controller.playerBodyAnim = rig.player.Add<Kestro::Game::Multiplayer::GroundCheckMp>();
    controller.playerBodyAnim->anim = figure.animator;
    return controller;
}

/// In front of the end-of-run window, where the points of a finish can be seen to arrive.
void BuildRank(const PlayerRig& rig) {
    Object& canvas = Canvas::Create("CanvasRank", Theme::Order::windows + 1);
    auto& rank = BuildRankDisplay(canvas);
    rank.input = rig.inputData;
    BuildLevelUp(canvas, rank);
}

// Both API managers and the recents sit on one object, while the loading screen comes from the
// caller, so BuildLoadingScreen must have run before.
SeasonNextMap& BuildSeason(LoadingCanvas& loading) {
    Object& clients = Object::Create("Catalogue");
    auto& season = Object::Create("SeasonNextMap").Add<SeasonNextMap>();
    season.mapListApi = clients.Add<MapListApiManager>();
    season.mapMatchApiManager = clients.Add<MapMatchApiManager>();
    season.recents = clients.Add<Recents>();
    season.canvasLoading = loading;
    return season;
}

// Adds to the settings card what only the game scene can offer. It needs the finished RunScene,
// since one button calls the button manager, which BuildSettingsScreen is never given.
void BuildSettingsWaysOut(const RunScene& run) {
    Object& row = Ui::Row(run.settings.card, "WaysOut");
    Ui::Shortcut(Ui::TextButton(row, "txtSettingsMainMenu", "Main menu",
                                Bind(run.buttons, &GameButonManager::GoMainMenu), Theme::raised, "home"),
                 Key::M);
    Ui::PrimaryButton(row, "txtBackToGame", "Back to the game",
                      Bind(run.settings.settings, &SettingsCanvas::CloseSettings), "play_arrow");
}

// Hands the session its parts and binds the input manager's first-input event and three events of
// the player's collisions to it. An event left out here would never reach the session. The portal
// event is already bound to the PortalManager in BuildPlayerRig, so it is not among them.
void WireSession(const RunScene& run) {
    GameScene& session = run.session;
    session.fpsController = run.rig.controller;
    session.playerCol = run.rig.collisions;
    session.inputManager = run.rig.inputManager;
    session.inputData = run.rig.inputData;
    session.timeManager = run.hud.clock;
    session.checkpointCanvas = run.hud.checkpointBanner;
    session.canvasScoreboard = run.window.board;
    session.seasonNextMap = run.season;

    run.rig.inputManager.OnFirstInput.Add(Bind(session, &GameScene::Olay_FirstInput));
    run.rig.collisions.OnCheckpointSave.Add(Bind(session, &GameScene::Olay_KontrolNoktasiKaydet));
    run.rig.collisions.OnPlayerDown.Add(Bind(session, &GameScene::Olay_OyuncuDustu));
    run.rig.collisions.OnLavelComplete.Add(Bind(session, &GameScene::Olay_LevelTamamlandi));
}

// The button manager and the score board each hold the other, so neither could get all its parts
// when it was built. Both are given the same session, clock and season, so that they act on one
// and the same run.
void WireButtons(const RunScene& run) {
    run.buttons.gameScene = run.session;
    run.buttons.seasonNextMap = run.season;
    run.buttons.timeManager = run.hud.clock;
    run.buttons.canvasSettings = run.settings.settings;
    run.buttons.canvasScoreBoard = run.window.board;

    run.window.board.gameScene = run.session;
    run.window.board.buttonManager = run.buttons;
    run.window.board.timeManager = run.hud.clock;
    run.window.board.seasonNextMap = run.season;
}

// The order follows what each step takes: the rig needs the audio system, the end-of-run window
// needs the flag picker and the helpers, and the HUD needs the window's board and the rig's input
// manager. The three wiring calls come last because they read the finished RunScene.
RunScene BuildRun() {
    auto& session = Object::Create("GameScene").Add<GameScene>();
    session.audioSystem = BuildAudioSystem();
    session.testPlanes = BuildTestPlanes();
    session.mapLoadSave = BuildMapWorld(MapUse::Play);

    const PlayerRig rig = BuildPlayerRig(*session.audioSystem);
    auto& buttons = Object::Create("GameButonManager").Add<GameButonManager>();
    buttons.playerController = BuildPlayerLooks(rig);
    BuildRank(rig);

    const SettingsScreen settings = BuildSettingsScreen();
    auto& helpers = buttons.Owner().Add<GameUIHelpers>();
    helpers.goSetingsCanvas = settings.settings.Owner();
    const EndOfRunWindow window = BuildEndOfRunWindow(settings.flags, helpers);
    const RunHud hud = BuildRunHud(window.board, helpers, rig.inputManager);
    LoadingCanvas& loading = BuildLoadingScreen();

    // BuildSeason runs inside this initializer, so the loading screen has to be built above it.
    const RunScene run{session, buttons, BuildSeason(loading), rig, hud, window, settings, loading};
    BuildSettingsWaysOut(run);
    WireSession(run);
    WireButtons(run);
    return run;
}

}  // namespace

void BuildGameScene() {
    BuildTranslateSystem();
    const RunScene run = BuildRun();
    BuildRunInvitations(run);
    BuildRoom(run);
    run.session.ghostRecorder = BuildGhosts(run.rig.player, *run.session.deathPanel);
    BuildRunModeration(run.settings);
    BuildRunAds(run);
    BuildViewDistanceStepper(run.rig.camera);
    BuildMusic();
    // A run that was not started through a room gets no internet check.
    if (JoinSetup::HasRoom()) BuildInternetCheck();
}
