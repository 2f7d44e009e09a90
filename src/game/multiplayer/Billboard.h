#pragma once

#include "engine/core/Object.h"

namespace Kestro::Game::Multiplayer {

/// Keeps a label square to the screen.
class Billboard : public Component {
public:
    Ref<Object> camBilBoard;  ///< The camera to face; the main one when absent.

    void LateUpdate() override;
};

}  // namespace Kestro::Game::Multiplayer
