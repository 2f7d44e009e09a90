/*
 * Keeps the rank display in step with the points asset. OnEnable subscribes to its two events;
 * XPChanged then redraws nick, badges and bar through ShowPoints, and Start forces a first redraw
 * by way of LevelUpdate. LevelUP leads either to the celebration or to a note in the asset for
 * later.
 */
#include "game/player/PlayerRank.h"

#include "game/startup/GameStateSO.h"
#include "game/startup/PrefsSO.h"
#include "game/startup/SceneLoader.h"

namespace Kestro::Common {

void PlayerRank::OnEnable() {
    so->LevelUP.Add(*this, &PlayerRank::OnLevelReached);
    so->XPChanged.Add(*this, &PlayerRank::ShowPoints);
}

void PlayerRank::OnDisable() {
    so->LevelUP.Remove(*this);
    so->XPChanged.Remove(*this);
}

void PlayerRank::Start() {
    isGameScene = SceneLoader::IsActive(SceneName::GameScene);
    Log::Info("winExpMult: {}", so->winExpMult);
    Log::Info("runtimeExpMult: {}", so->runtimeExpMult);
    // Set before LevelUpdate, so that the level already held is not announced as new, as it would
    // be against a currentLevel of 0. Outside the game scene the gain is 0, which still works out
    // the bar's ends and redraws.
    so->currentLevel = so->Level();
    so->LevelUpdate(isGameScene ? so->runtimeExpMult : 0);
}

void PlayerRank::Update() {
    nickText->text = Prefs->ServerNick();  // It changes without the points: in the settings, and on a first start.
    if (isGameScene && (input->fwd || input->bck || input->left || input->right)) so->RuntimeExp();
}

void PlayerRank::ShowPoints() {
    nickText->text = Prefs->ServerNick();
    so->Badge(so->currentLevel).ShowOn(*levelImage, *levelText);
    so->Badge(so->currentLevel + 1).ShowOn(*barNextLvlImage, *barNextLevelText);

    // At 999 there is no next level: Badge(1000) is held at 999, and the bar is hidden.
    expBarObject->SetActive(so->currentLevel < so->maxLevel);
    expBar->minValue = static_cast<float>(so->minLevelExp);
    expBar->maxValue = static_cast<float>(so->nextLevelExp);
    expBar->SetValue(static_cast<float>(so->PlayerExp));
}

void PlayerRank::OnLevelReached(int level) {
    // A level put off here waits in showLevelUp until PlayerRanksSO::ShowLevelUp raises LevelUP
    // again.
    if (newLevelAnimationObject && gameStateSO->gameActive)
        Celebrate(level);
    else
        so->showLevelUp = so->currentLevel;
}

void PlayerRank::Celebrate(int level) {
    so->Badge(level - 1).ShowOn(*oldLevelImage, *oldLevelText);
    so->Badge(level).ShowOn(*newLevelImage, *newLevelText);
    newLevelParticle->startColor = so->particleColors.at(so->calcLevelColor(level));

    // One that is still up starts over.
    EndCelebration();
    // A timer left from a celebration begun 7 seconds ago would hide this one after 3.
    CancelTimers(&PlayerRank::EndCelebration);
    newLevelAnimationObject->SetActive(true);
    After(celebrationSeconds, &PlayerRank::EndCelebration);
}

}  // namespace Kestro::Common
