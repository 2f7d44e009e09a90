/*
 * Builds what records the player's attempts and what replays others'. One object holds the API,
 * the spawner and the recorder, and the spawner is given a template for the ghosts. The recorder
 * refers to the spawner, and is given back for the caller to use.
 */
#include "scenes/ghosts/Ghosts.h"

#include "game/ghosts/GhostPlayer.h"
#include "game/multiplayer/Billboard.h"
#include "game/player/PlayerShape.h"
#include "scenes/player/Figure.h"

namespace {

/// Out of sight, and so far from any course that a new ghost jumps to its first sample instead of sliding there.
const Vec3 waitingPlace{0, -5000, 0};

void BuildGhost(Object& object, GhostSpawner& spawner, Kestro::Game::DeathControlPanel& deathFeed) {
    object.SetPosition(waitingPlace);
    // The figure and its tag are lowered by the same height, since the object's position is that
    // of a body's origin and not of its feet.
    const Figure figure = BuildFigure(object, -PlayerShape::originHeight);
    const FigureTag tag = BuildFigureTag(object, -PlayerShape::originHeight);
    tag.group.Add<Kestro::Game::Multiplayer::Billboard>().fullSizeFrom = FigureTag::fullSizeFrom;

    auto& ghost = object.Add<GhostPlayer>();
    ghost.deathPanel = deathFeed;
    ghost.ghostSpawner = spawner;
    ghost.anim = figure.animator;
    ghost.meshCubePlayer = figure.body;
    ghost.matsCubePlayer = RunnerSkins();
    ghost.txtNick = tag.nick;
    ghost.ghostLevelText = tag.level;
    ghost.ghostLevelImage = tag.badge;
}

}  // namespace

GhostRecorder& BuildGhosts(Object& player, Kestro::Game::DeathControlPanel& deathFeed) {
    Object& ghosts = Object::Create("Ghosts");
    ghosts.Add<GhostApi>();
    auto& spawner = ghosts.Add<GhostSpawner>();
    // The spawner and the death feed are captured by reference, so both have to outlive the
    // template.
    spawner.ghostPlayer =
        Object::Template("Ghost", &ghosts, [&](Object& object) { BuildGhost(object, spawner, deathFeed); });

    auto& recorder = ghosts.Add<GhostRecorder>();
    recorder.ghostSpawner = spawner;
    recorder.player = player;
    return recorder;
}
