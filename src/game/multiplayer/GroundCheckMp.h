#pragma once

#include "engine/core/Math.h"
#include "engine/render/Animator.h"

namespace Kestro::Game::Multiplayer {

/// Makes a figure stand or run, by how far it has moved in this frame.
void FeedAnimator(Animator& anim, Vec3 movement);

/// Animates a figure from the positions that it is given, one each frame.
class GroundCheckMp : public Component {
public:
    Ref<Animator> anim;

    void SetPosition(Vec3 v) { d_position = v - std::exchange(position, v); }

    void Update() override { FeedAnimator(*anim, d_position); }

private:
    Vec3 position{0}, d_position{0};
};

}  // namespace Kestro::Game::Multiplayer
