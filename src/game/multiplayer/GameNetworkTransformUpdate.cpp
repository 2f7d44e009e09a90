/*
 * Calls GameNetwork on a repeating timer, choosing between a pose sent only on change and one sent
 * regardless. Outside a room no timer starts and gameNetwork stays unset.
 */
#include "game/multiplayer/GameNetworkTransformUpdate.h"

#include "game/multiplayer/GameNetwork.h"
#include "game/multiplayer/JoinSetup.h"

namespace Kestro::Game::Multiplayer {

void GameNetworkTransformUpdate::Start() {
    if (!JoinSetup::HasRoom()) return;
    gameNetwork = Owner().Require<GameNetwork>();
    // Must precede MoveForceModeAc: setRate cancels this component's timers, which would include
    // the one that ends the force mode.
    setRate(10);
    MoveForceModeAc(3);
}

void GameNetworkTransformUpdate::setRate(float perSecond) {
    const double rate = 1.0 / perSecond;
    CancelTimers();
    Repeat(0, rate, &GameNetworkTransformUpdate::UpdatePos);
}

void GameNetworkTransformUpdate::MoveForceModeAc(int sec) {
    Log::Info("MoveForceModeAc {} saniye", sec);
    moveforce = true;
    After(sec, &GameNetworkTransformUpdate::moveforcekapa);
}

void GameNetworkTransformUpdate::moveforcekapa() {
    moveforce = false;
    Log::Info("moveforce kapandi");
}

void GameNetworkTransformUpdate::UpdatePos() {
    if (moveforce)
        gameNetwork->MoveForce(*player);
    else
        gameNetwork->Move(*player);
}

}  // namespace Kestro::Game::Multiplayer
