/*
 * Builds the widgets of a rank panel and of a level-up celebration, and hands them to one
 * PlayerRank component by filling its fields. BuildRankDisplay comes first, because BuildLevelUp
 * writes into the PlayerRank it returns. The celebration panel is built hidden, and Flourish
 * restarts its swing each time the panel is switched on.
 */
#include "scenes/player/RankDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/startup/PrefsSO.h"
#include "scenes/player/LevelBadges.h"
#include "scenes/theme/Builders.h"

using Kestro::Common::PlayerRank;

namespace {

// BuildLevelUp takes its vertical offset from this height, so a taller rank panel pushes the
// celebration down.
const Vec2 panelSize{290, 68};

/// Sounds a fanfare and swings into view each time it is shown.
class Flourish : public WidgetPart {
public:
    Ref<AudioSource> fanfare;

    void OnEnable() override {
        // Without this reset a second level-up would show the panel already faded out.
        age = 0;
        if (Asset<PrefsSO>()->isFxActive()) fanfare->Play();
    }

    void LateUpdate() override {
        age += Time::Delta();
        // A damped swing: the scale starts near 1 - 1 * 1 = 0, overshoots to about 1.23 after 0.24
        // seconds, where the cosine is -1, and settles at 1.
        Area().scale = 1 - std::exp(-6 * age) * std::cos(13 * age);
        // Stays at 1 until half a second before celebrationSeconds, then falls evenly to 0: a
        // quarter of a second before the end it is 2 * 0.25 = 0.5.
        Area().opacity = std::clamp(2 * (static_cast<float>(PlayerRank::celebrationSeconds) - age), 0.f, 1.f);
    }

private:
    float age = 0;
};

}  // namespace

PlayerRank& BuildRankDisplay(Object& parent) {
    Object& panel = Ui::Panel(parent, "PlayerRank", Theme::glass, 18).Owner();
    Ui::Area(panel).Place(Anchor::TopLeft, {Theme::margin, 18}, panelSize);
    auto& rank = panel.Add<PlayerRank>();

    const BadgeParts current = BuildLevelBadge(panel, "Level", 56);
    current.image.Area().Place(Anchor::Left, {8, 0}, {56, 56});
    rank.levelImage = current.image;
    rank.levelText = current.number;
    rank.nickText = Ui::Label(panel, "RankNick", "", Theme::Resized(Theme::heading, 19));
    rank.nickText->Area().Fill({74, 7, 46, 31});

    rank.expBarObject = Ui::Group(panel, "Progress");
    rank.expBar = Ui::ProgressBar(*rank.expBarObject, "ExpBar");
    rank.expBar->Area().Fill({74, 41, 50, 15});
    // The next level's badge is a child of the bar's group, so switching expBarObject off takes
    // both away.
    const BadgeParts next = BuildLevelBadge(*rank.expBarObject, "NextLevel", 34);
    next.image.Area().Place(Anchor::BottomRight, {9, 5}, {34, 34});
    rank.barNextLvlImage = next.image;
    rank.barNextLevelText = next.number;
    return rank;
}

void BuildLevelUp(Object& parent, PlayerRank& rank) {
    Object& panel = Ui::Panel(parent, "LevelUp", Theme::glass, 18).Owner();
    // The rank panel ends at 18 + 68 = 86 and this one starts at 68 + 32 = 100, which leaves a gap
    // of 14.
    Ui::Area(panel).Place(Anchor::TopLeft, {Theme::margin, panelSize.y + 32}, {196, 134});
    panel.SetActive(false);
    rank.newLevelAnimationObject = panel;

    auto& fanfare = panel.Add<AudioSource>();
    fanfare.clip = AudioClip::Load("sounds/levelup.wav");
    panel.Add<Flourish>().fanfare = fanfare;

    rank.newLevelParticle = Ui::Group(panel, "Confetti").Add<Confetti>();
    Ui::Label(panel, "txtLevelUp", "Level up!", Theme::Tinted(Theme::hud, Theme::primary))
        .Area()
        .Band(Anchor::Top, 40, {8, 6});

    const BadgeParts before = BuildLevelBadge(panel, "OldLevel", 46), after = BuildLevelBadge(panel, "NewLevel", 76);
    before.image.Area().position = {-60, -18};
    Ui::Icon(panel, "arrow_forward").Area().position = {-15, -18};
    after.image.Area().position = {44, -18};
    rank.oldLevelImage = before.image;
    rank.oldLevelText = before.number;
    rank.newLevelImage = after.image;
    rank.newLevelText = after.number;
}
