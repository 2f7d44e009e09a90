#pragma once

#include "engine/core/Object.h"

namespace Kestro::Game::Multiplayer {

class GameNetwork;

/// Paces the poses that the GameNetwork of its object sends.
class GameNetworkTransformUpdate : public Component {
public:
    Ref<Object> player;

    /// Ticks per second.
    void setRate(float perSecond);

    /// "Open the force mode": for so many seconds the pose is sent even if it has not changed.
    void MoveForceModeAc(int sec);

    void Start() override;

private:
    void UpdatePos();
    /// "Close the force mode".
    void moveforcekapa();

    Ref<GameNetwork> gameNetwork;
    bool moveforce = false;
};

}  // namespace Kestro::Game::Multiplayer
