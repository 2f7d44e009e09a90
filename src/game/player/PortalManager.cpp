/*
 * Lists the scene's portals once per scan and moves the player from the portal he entered to
 * another of the same layer. The two lists are filled together, so one index serves both. The time
 * and frame of the last teleport are static, shared by all managers.
 */
#include "game/player/PortalManager.h"

#include "engine/core/Log.h"
#include "engine/core/Search.h"
#include "engine/core/Time.h"

namespace Kestro::Common {

bool IsPortalLayer(std::string_view layer) {
    return layer.size() == 7 && layer.starts_with("portal") && layer.back() >= '1' && layer.back() <= '5';
}

void PortalManager::Olay_PortalTeleport(Vec3 ppos, const std::string& layer) {
    for (std::size_t i = 0; i < scenePortals.size(); ++i) {
        const Ref<Object>& portal = scenePortals[i];
        if (!portal || scenePortalNames[i] != layer) continue;
        // Skips the portal just entered, which lies within 0.00001 of ppos.
        if (LengthSquared(portal->Position() - ppos) >= 1e-10f) {
            audioSystem->Play("portal");
            Log::Info("Player frame diff: {}", Time::FrameCount() - *lastTeleportFrame);
            // Arriving inside the target may report a portal again, which this stops for 0.3
            // seconds. It also ends the loop after a move: with three portals on one layer, the
            // first other one in the list wins.
            if (Time::Now() - *lastTeleportTime < minTimeDiff) return;
            lastTeleportTime = Time::Now();
            lastTeleportFrame = Time::FrameCount();
            m_player->SetPosition(portal->Position());
        }
        Log::Info("count: {} lastPortal: {} layer: {}", i, portal->name, layer);
    }
}

Routine PortalManager::GetScenePortalsRoutine() {
    co_await EndOfFrame();
    scenePortals.clear();
    scenePortalNames.clear();
    for (Object* item : FindAllWithTag("Buildable")) {
        if (!IsPortalLayer(item->layer)) continue;
        scenePortals.emplace_back(item);
        scenePortalNames.push_back(item->layer);
    }
}

}  // namespace Kestro::Common
