#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessWide.h"
#include "game/startup/AudioSystem.h"

namespace Kestro::Common {

/// Whether this is one of "portal1" to "portal5".
bool IsPortalLayer(std::string_view layer);

/// Knows the scene's portals, and sends the player from one to the other of the same layer.
class PortalManager : public Component {
public:
    Ref<AudioSystem> audioSystem;
    Ref<Object> m_player;
    std::vector<Ref<Object>> scenePortals;
    std::vector<std::string> scenePortalNames;  ///< Their layers.
    float minTimeDiff = 0.3f;                   ///< Seconds between teleports, so that nobody bounces straight back.

    /// The player has entered the portal at `ppos`.
    void Olay_PortalTeleport(Vec3 ppos, const std::string& layer);

    /// Lists the portals anew at the end of the frame.
    Routine GetScenePortalsRoutine();

    void Start() override { StartRoutine(GetScenePortalsRoutine()); }

private:
    static inline ProcessWide<std::int64_t> lastTeleportFrame{0};
    static inline ProcessWide<double> lastTeleportTime{0.0};
};

}  // namespace Kestro::Common
