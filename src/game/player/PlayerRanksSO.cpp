/*
 * Turns experience points into levels, and levels into badges. Gains from movement and from
 * finished runs go through LevelUpdate, which changes the points, derives the level and tells the
 * listeners through LevelUP and XPChanged. The points stay in memory until SavePrefs writes them,
 * and OnEnable reads them back.
 */
#include "game/player/PlayerRanksSO.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Numbers.h"
#include "engine/data/Preferences.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestro::SO {

namespace {

constexpr const char* pointsKey = "PlayerExp";
constexpr int firstLevelExp = 300;
constexpr Color plainBadgeText = Color::Bytes(80, 80, 80);

// Level L begins at 300 * L^(4/3) points. The mix of precisions decides on which side of a boundary stored points fall.
constexpr double curve = 4.f / 3;

// Level 1 begins at 300 and level 8 at 4800, since 8^(4/3) is 16. Fractions are cut off.
int StartExp(int level) { return static_cast<int>(static_cast<float>(std::pow(level, curve) * 0.75) * 400); }

void Show(const LevelBadge& badge, auto& image, auto& text) {
    image.sprite = badge.sprite;
    text.text = std::to_string(badge.level);
    text.style.color = badge.textColor;
}

}  // namespace

void LevelBadge::ShowOn(Image& image, Text& text) const { Show(*this, image, text); }
void LevelBadge::ShowOn(SpriteRenderer& image, WorldLabel& text) const { Show(*this, image, text); }

// With at least 300 points, Level() never falls below 1.
void PlayerRanksSO::OnEnable() { PlayerExp = std::max(Preferences::GetInt(pointsKey), firstLevelExp); }

int PlayerRanksSO::Level() const {
    // The inverse of StartExp: 4800 / 400 is 12, times 4/3 is 16, and 16^0.75 is 8.
    const double scaled = static_cast<float>(PlayerExp) / 400;
    return static_cast<int>(std::pow(scaled, 0.75) * std::pow(curve, 0.75));
}

void PlayerRanksSO::LevelUpdate(int getExp) {
    // Added as doubles, so that a sum beyond the range of int is capped instead of overflowing.
    PlayerExp = std::max(Saturate<int>(static_cast<double>(PlayerExp) + getExp), firstLevelExp);
    if (const int level = Level(); level > maxLevel) {
        currentLevel = maxLevel;
    } else {
        // currentLevel is already the new one when listeners run, but the two bounds below are
        // not. A gain that spans several levels raises LevelUP once, with the last.
        if (std::exchange(currentLevel, level) != level) LevelUP.Raise(level);
        minLevelExp = StartExp(currentLevel);
        nextLevelExp = StartExp(currentLevel + 1);
    }
    XPChanged.Raise();
}

void PlayerRanksSO::WinExp(int winTime) {
    LevelUpdate(Saturate<int>(winExpMult * static_cast<float>(winTime)));
    resetDefaultValues();
}

void PlayerRanksSO::RuntimeExp() {
    countExpTime += Time::Delta();
    if (countExpTime < 0.5f) return;
    countExpTime = 0;
    // Awards come for counts 1 to 59: at 4 points each, moving earns at most 236 until
    // resetDefaultValues.
    if (++timeFor < maxExpTime) LevelUpdate(runtimeExpMult);
}

void PlayerRanksSO::resetDefaultValues() {
    countExpTime = 0;
    timeFor = 0;
}

void PlayerRanksSO::SavePrefs() const {
    Preferences::SetInt(pointsKey, PlayerExp);
    Preferences::Save();
}

void PlayerRanksSO::ShowLevelUp() {
    if (showLevelUp <= 0) return;
    LevelUP.Raise(showLevelUp);
    // Cleared after the raise, so a level that a listener puts off again meanwhile is not kept.
    // Call this when the celebration can be shown.
    showLevelUp = 0;
}

int PlayerRanksSO::calcLevelColor(int curLevel) {
    if (curLevel < changeSpriteLevel) return 0;
    if (curLevel >= 900) return 11;
    if (curLevel >= 750) return 10;
    if (curLevel >= 500) return 9;
    constexpr int bands = 8;
    // Level 5 gives 1, levels 6 to 10 give 2, 36 to 40 give 8, and 41 starts over at 1. With the
    // fixed steps above, both lists need 12 entries.
    return (curLevel - 1) / changeSpriteLevel % bands + 1;
}

LevelBadge PlayerRanksSO::Badge(int level) const {
    level = std::clamp(level, 1, maxLevel);
    return {level, levelSprites.at(calcLevelColor(level)), level < changeSpriteLevel ? plainBadgeText : Color()};
}

}  // namespace Kestro::SO
