#pragma once

#include "scenes/Game.h"
#include "support/Harness.h"
#include "support/TestServices.h"

/// The whole game on the harness, with real local services that start empty. Launch starts it at the privacy gate.
class GameHarness : public Harness {
public:
    ~GameHarness() override { Shutdown(); }

    TestServices services;

protected:
    void Install() override { InstallGame(services.Url()); }
};
