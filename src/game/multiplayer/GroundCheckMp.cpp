/*
 * Derives the animator's state from one frame's movement: a stride of 0.2 runs at speed 1.5, while
 * one below 0.01 idles.
 */
#include "game/multiplayer/GroundCheckMp.h"

void Kestro::Game::Multiplayer::FeedAnimator(Animator& anim, Vec3 movement) {
    constexpr float shortestStride = 0.01f;  // Metres per frame.
    constexpr float strideToSpeed = 7.5f;

    const float stride = glm::length(movement);
    const bool isIdle = stride < shortestStride;
    anim.SetBool("isSurfMode", false);
    anim.SetBool("isRunning", !isIdle);
    anim.SetBool("isJumping", false);
    anim.SetBool("isIdle", isIdle);
    anim.SetFloat("speed", stride * strideToSpeed);
}
