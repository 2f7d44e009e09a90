#pragma once

#include <optional>

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/ghosts/GhostSpawner.h"
#include "game/multiplayer/DeathControlPanel.h"
#include "game/multiplayer/Glide.h"
#include "game/player/PlayerRanksSO.h"

/// A figure that runs a recorded attempt at its recorded pace, and is gone at the end of it.
class GhostPlayer : public Component {
public:
    Asset<Kestro::SO::PlayerRanksSO> playerRankSO;
    Ref<Kestro::Game::DeathControlPanel> deathPanel;
    Ref<GhostSpawner> ghostSpawner;
    Ref<Animator> anim;
    Ref<WorldLabel> txtNick, ghostLevelText;
    Ref<SpriteRenderer> ghostLevelImage;
    Ref<MeshRenderer> meshCubePlayer;
    std::vector<SharedMaterial> matsCubePlayer;  ///< The skins.

    void Play(GhostData record, int startIndex);

    void Start() override;
    void Update() override;

private:
    void RndSkin();
    void GhostUpdateLevelUI(int ghostLevel);
    void invPlayGhost();
    void UpdatePosition();
    void UpdateAnim();

    GhostData gd;
    int idxGhost = 0;
    bool playing = false;
    std::optional<Glide::Pose> target;  ///< Absent until the first step.
    Vec3 d_position{0};                 ///< The way covered in the last frame that was no jump.
};
