#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/StateAsset.h"

class AnalyticsManagerSO;
class PlayerController;
class SeasonNextMap;
class SettingsCanvas;

namespace Kestro {
class GameScene;
namespace Game::Multiplayer {
class GameNetwork;
}
namespace Game {
class ScoreBoardCanvas;
class TimeManager;
}  // namespace Game
}  // namespace Kestro

/// What the game scene's buttons ("buton") do, whichever window they are in.
class GameButonManager : public Component {
public:
    Asset<AnalyticsManagerSO> analyticsManager;
    Ref<Kestro::GameScene> gameScene;
    Ref<Kestro::Game::Multiplayer::GameNetwork> gameNetwork;
    Ref<PlayerController> playerController;
    Ref<SeasonNextMap> seasonNextMap;
    Ref<Kestro::Game::TimeManager> timeManager;
    Ref<SettingsCanvas> canvasSettings;
    Ref<Kestro::Game::ScoreBoardCanvas> canvasScoreBoard;

    // These two hand control back, and leave the player where he stands.
    void TryAgain();
    void CheckpointButton();

    void NextLevelButton();
    void GoMainMenu();

    /// Hides "settings" or "scoreboard" to make way for something else.
    void CloseWindow(const std::string& window);
    /// Brings that window back, once.
    void GetLastWindow();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSettingsClosed();
    void ShowWindow(const std::string& window, bool show);

    std::string lastWindow;
};
