#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/StateAsset.h"
#include "engine/render/Texture.h"

class Image;
class SpriteRenderer;
class Text;
class WorldLabel;

namespace Kestro::SO {

/// How a level is shown, wherever it is: a number on a picture.
struct LevelBadge {
    int level;
    Sprite sprite;
    Color textColor;

    void ShowOn(Image& image, Text& text) const;
    /// Over a runner's head.
    void ShowOn(SpriteRenderer& image, WorldLabel& text) const;
};

/// The player's experience points and the level that they give.
class PlayerRanksSO : public StateAsset {
public:
    static constexpr int maxLevel = 999;
    static constexpr int changeSpriteLevel = 5;  ///< The first level with a coloured badge, and the width of a band.
    static constexpr int maxExpTime = 60;        ///< Half seconds of an attempt after which moving earns no more.

    Event<int> LevelUP;
    Event<> XPChanged;

    float winExpMult = 12;   ///< Points per second of a finished run.
    int runtimeExpMult = 4;  ///< Points per half second of movement.

    // Indexed by calcLevelColor.
    std::vector<Sprite> levelSprites;
    std::vector<Color> particleColors;

    int PlayerExp = 0;
    int currentLevel = 0;                   ///< 0 until a rank display has started.
    int minLevelExp = 0, nextLevelExp = 0;  ///< Where the current level and the next begin.
    int showLevelUp = 0;                    ///< A level that has yet to be celebrated.

    /// What the points are worth, without the cap.
    int Level() const;

    void LevelUpdate(int getExp);
    /// For a finished run of so many seconds.
    void WinExp(int winTime);
    /// For every frame in which the player moves.
    void RuntimeExp();
    /// Lets moving earn points afresh.
    void resetDefaultValues();

    void SavePrefs() const;
    void ShowLevelUp();

    static int calcLevelColor(int curLevel);
    /// Any number will do: it is held within 1 and `maxLevel`.
    LevelBadge Badge(int level) const;

    void OnEnable() override;

private:
    int timeFor = 0;         ///< Half seconds of movement in this attempt.
    float countExpTime = 0;  ///< Seconds of movement since the last of those.
};

}  // namespace Kestro::SO
