#pragma once

#include "scenes/Game.h"
#include "support/Harness.h"
#include "support/TestServices.h"

/// The whole game on the harness, with real local services that start empty. Launch starts it at the privacy gate.
class GameHarness : public Harness {
public:
    ~GameHarness() override { Shutdown(); }

    /// Launches as a player who has accepted the privacy terms, and waits for the menu's first frame.
    void BootToMenu() {
        Launch();
        if (Visible("PrivacyPanel")) AcceptPrivacyTerms();
        AwaitScene("MenuScene");
    }

    void AcceptPrivacyTerms() {
        Click("tglAccept");
        Click("btnOk");
    }

    TestServices services;

protected:
    void Install() override { InstallGame(services.Url()); }
};
