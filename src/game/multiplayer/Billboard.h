#pragma once

#include "engine/core/Object.h"

namespace Kestro::Game::Multiplayer {

/// Keeps a label square to the screen, and no bigger on it than from `fullSizeFrom` away.
class Billboard : public Component {
public:
    Ref<Object> camBilBoard;  ///< The camera to face; the main one when absent.
    float fullSizeFrom = 0;   ///< Metres; nearer, the label shrinks. 0 lets it grow without end.

    void LateUpdate() override;
};

}  // namespace Kestro::Game::Multiplayer
