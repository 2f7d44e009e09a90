#pragma once

#include "engine/ui/Confetti.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/InputData.h"
#include "game/player/PlayerRanksSO.h"

class GameStateSO;
class PrefsSO;

namespace Kestro::Common {

/// Shows the player's nick, level and progress. In the game scene it also awards points for moving, and celebrates
/// each new level.
class PlayerRank : public Component {
public:
    static constexpr double celebrationSeconds = 10;

    Asset<SO::PlayerRanksSO> so;
    Asset<GameStateSO> gameStateSO;
    Asset<PrefsSO> Prefs;

    Ref<Text> nickText, levelText, barNextLevelText;
    Ref<Image> levelImage, barNextLvlImage;
    Ref<Slider> expBar;
    Ref<Object> expBarObject;  ///< The bar and the next level's badge.

    // Only in the game scene.
    Ref<InputSystem::InputData> input;
    Ref<Object> newLevelAnimationObject;
    Ref<Confetti> newLevelParticle;
    Ref<Text> newLevelText, oldLevelText;
    Ref<Image> newLevelImage, oldLevelImage;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowPoints();
    void OnLevelReached(int level);
    void Celebrate(int level);
    void EndCelebration() { newLevelAnimationObject->SetActive(false); }

    bool isGameScene = false;
};

}  // namespace Kestro::Common
