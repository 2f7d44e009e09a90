#pragma once

#include "engine/data/Preferences.h"
#include "game/maps/ActiveMapSO.h"
#include "game/multiplayer/JoinSetup.h"
#include "game/player/TimeManager.h"
#include "game/startup/PrefsSO.h"
#include "support/Course.h"
#include "support/GameTest.h"

/// A test of the real game scene. It begins in the menu, logged in as "Tester".
class RunTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        Asset<PrefsSO>()->SetServerNick("Tester");
    }

    /// Opens the game scene on a local map, and waits until the player stands on the start box.
    void Play(MapData map) {
        JoinSetup::Leave();
        Kestro::SO::ActiveMapSO::i->activeMapFileName = "Course.json";
        Kestro::SO::ActiveMapSO::i->activeMapFilePath = Kestro::SO::UserMapsFolder() / "Course.json";
        Enter(std::move(map));
    }

    /// The same, in whatever room and mode the test has set up.
    void Enter(MapData map) {
        Kestro::SO::ActiveMapSO::i->activeMapData = std::move(map);
        Open("GameScene");
        Advance(0.25s);
    }

    Object& Player() { return *FindWithTag("Player"); }
    Vec3 PlayerPosition() { return Player().Position(); }
    /// Seconds.
    double ClockTime() { return The<Kestro::Game::TimeManager>().Diff().count(); }

    // By the end-of-run window.
    bool RunEnded() { return Visible("EndOfRun"); }
    bool Won() { return Visible("txtKingTitle"); }
    bool Died() { return Visible("txtDeathTitle"); }

    void WalkToTheEnd() {
        HoldUntil(Key::W, [this] { return RunEnded(); });
    }
};
