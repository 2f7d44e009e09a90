/*
 * Builds the template for the avatars of other players. BuildAvatar gives an object a body that
 * can be noticed but not bumped into, a figure and a name tag, and then hands their parts to
 * NetworkPlayerMp, through which they are reached later.
 */
#include "scenes/multiplayer/RemotePlayer.h"

#include "engine/physics/Collider.h"
#include "game/multiplayer/Billboard.h"
#include "game/multiplayer/NetworkPlayerMp.h"
#include "game/player/PlayerShape.h"
#include "scenes/player/Figure.h"

using namespace Kestro::Game::Multiplayer;

namespace {

void BuildAvatar(Object& avatar) {
    using namespace PlayerShape;
    // The start box notices him, and nobody bumps into him.
    avatar.Add<CapsuleCollider>(radius, height, Vec3(0, height / 2 - originHeight, 0)).isTrigger = true;

    auto& player = avatar.Add<NetworkPlayerMp>();
    player.mpgc = avatar.Add<GroundCheckMp>();

    // The object's origin lies originHeight above the soles, so the figure, the tag and the
    // capsule are all lowered by it.
    const Figure figure = BuildFigure(avatar, -originHeight);
    player.playerModel = figure.model;
    player.meshCubePlayer = figure.body;
    player.matsCubePlayer = RunnerSkins();
    player.mpgc->anim = figure.animator;

    const FigureTag tag = BuildFigureTag(avatar, -originHeight);
    tag.group.Add<Billboard>().fullSizeFrom = FigureTag::fullSizeFrom;
    tag.nick.text = NetworkPlayerMp::noNick;
    player.playerHUD = tag.group;
    player.txtNick = tag.nick;
    player.mpLevelText = tag.level;
    player.mpLevelImage = tag.badge;
}

}  // namespace

Object& BuildRemotePlayerTemplate() { return Object::Template("RemotePlayer", nullptr, BuildAvatar); }
