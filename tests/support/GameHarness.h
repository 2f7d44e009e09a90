#pragma once

#include "scenes/Game.h"
#include "support/Harness.h"

/// The whole game on the harness. Launch starts it at the privacy gate.
class GameHarness : public Harness {
protected:
    void Install() override { InstallGame(); }
};
