/*
 * Replays a recorded attempt on its object. A timer started in Start takes one sample per period
 * and makes it the target, while Update glides the body towards that target each frame and feeds
 * the movement to the animator. After the last sample the ghost reports its end to the death panel
 * and the spawner, and destroys itself.
 */
#include "game/ghosts/GhostPlayer.h"

#include "engine/core/Random.h"
#include "engine/data/Strings.h"
#include "game/multiplayer/GroundCheckMp.h"
#include "game/player/Skins.h"

namespace {
// A recording holds no level, so a ghost is given a believable one.
constexpr int lowestLevel = 5, highestLevel = 49;
}  // namespace

void GhostPlayer::Play(GhostData record, int startIndex) {
    gd = std::move(record);
    idxGhost = startIndex;
    // An empty recording never starts, so the timer does not index into an empty list. For any
    // other, startIndex must lie within the samples.
    playing = !gd.moves.empty();
    txtNick->text = Strings::OneLine(gd.nick);
    RndSkin();
}

void GhostPlayer::Start() {
    // The timer runs at the recording's own pace: 50 samples take about 5 seconds.
    Repeat(GhostPos::period, GhostPos::period, &GhostPlayer::invPlayGhost);
    GhostUpdateLevelUI(Random::Range(lowestLevel, highestLevel + 1));
}

void GhostPlayer::RndSkin() { meshCubePlayer->material = matsCubePlayer[SkinIndex(gd.nick, matsCubePlayer.size())]; }

void GhostPlayer::GhostUpdateLevelUI(int ghostLevel) {
    playerRankSO->Badge(ghostLevel).ShowOn(*ghostLevelImage, *ghostLevelText);
}

void GhostPlayer::invPlayGhost() {
    using ExtensionMath::ToFloatPow3;
    if (!playing) return;
    const GhostPos& sample = gd.moves[idxGhost];
    target = Glide::Checked(sample.Position(), ToFloatPow3(sample.ry), ToFloatPow3(sample.rw));
    // With three samples from index 0, the third tick uses sample 2, raises the index to 3 and
    // goes on to the ending below.
    if (++idxGhost < std::ssize(gd.moves)) return;

    playing = false;
    deathPanel->AddDeath(gd.nick);
    ghostSpawner->GhostFinished(gd.nick);
    Owner().Destroy();
}

void GhostPlayer::Update() {
    UpdatePosition();
    UpdateAnim();
}

void GhostPlayer::UpdatePosition() {
    // There is no target before the first tick, and the body stays where it was placed.
    if (!target) return;
    Object& body = Owner();
    const Glide::Step step = Glide::Toward({body.Position(), body.Rotation()}, *target);
    // A jump keeps the previous movement, so that the animator does not take it for a burst of
    // speed.
    if (!step.jumped) d_position = step.position - body.Position();
    body.SetPosition(step.position);
    body.SetRotation(step.rotation);
}

void GhostPlayer::UpdateAnim() { Kestro::Game::Multiplayer::FeedAnimator(*anim, d_position); }
