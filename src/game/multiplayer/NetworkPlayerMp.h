#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/multiplayer/Glide.h"
#include "game/multiplayer/GroundCheckMp.h"
#include "game/player/PlayerRanksSO.h"

namespace Kestro::Game::Multiplayer {

/// Another player of the room. The room client sets the targets; this glides toward them.
class NetworkPlayerMp : public Component {
public:
    /// Stands for the parent of a player who rides no platform.
    static constexpr const char* noParent = "-";
    /// What his label holds until his nick has come.
    static constexpr const char* noNick = "nickname";

    Asset<SO::PlayerRanksSO> playerRankSO;
    Ref<WorldLabel> txtNick, mpLevelText;
    Ref<SpriteRenderer> mpLevelImage;
    Ref<MeshRenderer> meshCubePlayer;
    std::vector<SharedMaterial> matsCubePlayer;
    Ref<GroundCheckMp> mpgc;
    Ref<Object> playerModel, playerHUD;

    Vec3 targetPos{0};
    Vec3 targetLocalPos{0};  ///< On the platform that he rides.
    Quat targetRot;

    float interpDistance = Glide::jumpDistance;
    float afkCheckInterval = 90;  ///< Seconds. Whoever stands still from one check to the next is hidden.

    /// Puts him on the platform of that name. An unknown name changes nothing.
    void SetParent(const std::string& p);
    /// Also before his first known parent: till then his pose is followed as if he rode something.
    bool IsOnMovingPlatform() const { return str_parent != noParent; }

    /// "Set up the canvas": his labels, and the skin of his nick.
    void CanvasAyarla(const std::string& nick, const std::string& rank_str, int rank_id);

    void OnCreate() override;
    void Update() override;

private:
    void MpUpdateLevelUI(int mpLevel);
    void afkCheck();
    bool IsAway() const;
    void Show(bool show);

    std::optional<std::string> str_parent;  ///< Unset until a parent is first known.
    Vec3 lastPos{0};                        ///< The target at the last away check.
    bool away = false;                      ///< Hidden by the away check, and no new target since.
};

}  // namespace Kestro::Game::Multiplayer
