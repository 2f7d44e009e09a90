#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerRanksSO.h"

class FlagsSelectCanvas;
class GameButonManager;
class GameInviteFriend;
class JoinCanvas;
class PrefsSO;
class SeasonNextMap;
class SkipLevelAds;

namespace Kestro {
class GameScene;
}

namespace Kestro::Game {

class TimeManager;

/// The window that follows every death and every finish. It goes on the object that is shown and hidden.
class ScoreBoardCanvas : public Component {
public:
    /// For ScoreboardTitle.
    static constexpr int kingTitle = 0, deathTitle = 1;

    Asset<PrefsSO> Prefs;
    Ref<GameScene> gameScene;
    Ref<GameButonManager> buttonManager;
    Ref<TimeManager> timeManager;
    Ref<SeasonNextMap> seasonNextMap;
    Ref<SkipLevelAds> skipLevelAds;
    Ref<FlagsSelectCanvas> flagsSelectCanvas;
    Ref<GameInviteFriend> gameInviteFriend;
    Ref<JoinCanvas> canvasJoin;

    Ref<Text> m_time, m_map, m_playertxt;
    Ref<Object> m_kingImg, m_deathImg, m_kingText, m_deathText;
    Ref<Image> imgFlag;
    Ref<Object> checkpointButton, nextLevelButton, btnSkipLevel;
    /// "Try again" as the main button, and as a lesser one under the checkpoint or the next level.
    Ref<Object> tryButton, tryTwoButton;

    Ref<Object> ScoresContent;
    Ref<Object> goScoreBoxItem;  ///< The template of a row.
    Ref<Object> noScores;

    /// Takes the attempt's time from the clock, so call it before that starts over.
    void RefreshUI();
    void ShowNick();
    /// A title stays for two seconds, whatever happens meanwhile.
    void ScoreboardTitle(int i);
    /// Exactly one of the two try-again buttons is shown at any time.
    void ShowTryTwo(bool show);

    /// Rebuilds the list from what the room server sent. Rows that cannot be read are left out.
    void UpdateScores(const Json::Array& scores);

    void On_TryAgain();
    void On_CheckpointButton();
    void On_NextLevelButton();
    void On_MainMenuButton();
    void On_JoinButton();
    void On_InviteButton();
    void On_FlagImgClicked();
    void On_SkipLevelButton();

    void Start() override;

private:
    void LockSboardTitle() { sboard_titleLock = false; }

    bool sboard_titleLock = false;
};

}  // namespace Kestro::Game
