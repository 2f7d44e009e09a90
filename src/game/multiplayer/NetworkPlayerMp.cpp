/*
 * Glides another player's avatar toward the targets set from outside, and hides him once they stop
 * changing. Update and afkCheck share lastPos: the check stores the target there, and Update does
 * nothing until a target differs from it. SetParent decides whether the glide runs in the
 * platform's space or the world's.
 */
#include "game/multiplayer/NetworkPlayerMp.h"

#include "engine/core/Time.h"
#include "engine/data/Strings.h"
#include "game/player/PlatformCatcher.h"
#include "game/player/Skins.h"

namespace Kestro::Game::Multiplayer {

// Not in Start: his labels may arrive in the same frame as his first pose.
void NetworkPlayerMp::OnCreate() {
    txtNick->SetActive(false);
    playerHUD->SetActive(false);
    Repeat(afkCheckInterval, afkCheckInterval, &NetworkPlayerMp::afkCheck);
}

void NetworkPlayerMp::Update() {
    if (IsAway()) return;
    away = false;
    Show(true);

    Object& avatar = Owner();
    const bool rides = IsOnMovingPlatform();
    // A rider is moved by his position on the platform, so the platform's own motion carries him
    // and the glide has only his steps to make up.
    const Glide::Step step =
        Glide::Toward({avatar.LocalPosition(), avatar.Rotation()}, {rides ? targetLocalPos : targetPos, targetRot},
                      rides ? Glide::platformRate : Glide::groundRate, interpDistance);
    avatar.SetLocalPosition(step.position);
    avatar.SetRotation(step.rotation);
    // Given the world position, because the avatar's local one may be relative to a platform.
    mpgc->SetPosition(avatar.Position());
}

// Compares squares, so any shift of more than 0.00001 in the target counts as a move.
bool NetworkPlayerMp::IsAway() const { return LengthSquared(targetPos - lastPos) < 1e-10f; }

void NetworkPlayerMp::Show(bool show) {
    playerModel->SetActive(show);
    playerHUD->SetActive(show);
}

void NetworkPlayerMp::afkCheck() {
    Log::Info("afkCheck: {}", Time::Now());
    // Must be worked out before lastPos is overwritten below. A player who stops at 100 s is still
    // shown at the 180 s check, which stores his target, and is hidden at the one at 270 s.
    away = IsAway();
    Show(!away);
    lastPos = targetPos;
}

void NetworkPlayerMp::SetParent(const std::string& p) {
    // An unset str_parent equals no name, so the first call gets past this line even with "-".
    if (p == str_parent) return;
    Log::Info("str_parent != p");

    if (p == noParent) {
        Log::Info("SetParent: transform.parent = null");
        Owner().SetParent(nullptr);
    } else if (const auto platform = PlatformCatcher::platforms->find(p);
               platform != PlatformCatcher::platforms->end()) {
        Owner().SetParent(&*platform->second);
    } else {
        // str_parent keeps its old value here, so the same name is looked up again on the next
        // call and works once the platform is known.
        return Log::Info("SetParent: !PlatformCatcher.i.platforms.ContainsKey(p): {}", p);
    }
    str_parent = p;
}

void NetworkPlayerMp::CanvasAyarla(const std::string& nick, const std::string& rank_str, int rank_id) {
    Log::Info("CanvasAyarla");
    txtNick->text = Strings::OneLine(nick);
    txtNick->SetActive(true);
    // Whoever has gone quiet stays out of sight, labels and all, until he moves again.
    playerHUD->SetActive(!away);
    meshCubePlayer->material = matsCubePlayer[SkinIndex(nick, matsCubePlayer.size())];
    MpUpdateLevelUI(rank_id);
    Log::Info("rank_str: {} rank_id: {}", rank_str, rank_id);
}

void NetworkPlayerMp::MpUpdateLevelUI(int mpLevel) { playerRankSO->Badge(mpLevel).ShowOn(*mpLevelImage, *mpLevelText); }

}  // namespace Kestro::Game::Multiplayer
