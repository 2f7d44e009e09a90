/*
 * Thins the scene's start boxes down to one, and reports a death to the panel when another
 * player's avatar enters the box.
 */
#include "game/player/BaslangicKutu.h"

#include "engine/core/Search.h"
#include "game/multiplayer/DeathControlPanel.h"
#include "game/multiplayer/NetworkPlayerMp.h"
#include "game/startup/SceneLoader.h"

namespace Kestro::Game {

BaslangicKutu* BaslangicKutu::Newest() {
    const auto boxes = FindAll<BaslangicKutu>();
    return boxes.empty() ? nullptr : boxes.back();
}

void BaslangicKutu::Start() {
    deathPanel = FindFirst<DeathControlPanel>();
    const BaslangicKutu* newest = Newest();
    // Each box runs this in its own Start, and all agree on the last one found, so whichever
    // starts first may remove itself.
    for (BaslangicKutu* box : FindAll<BaslangicKutu>())
        if (box != newest) box->Owner().Destroy();
    if (goOk && SceneLoader::IsActive(SceneName::GameScene)) goOk->SetActive(false);
}

void BaslangicKutu::OnTriggerEnter(Collider& other) {
    const auto* avatar = other.Owner().Get<Multiplayer::NetworkPlayerMp>();
    // Until the nick has come there is no name to record the death under.
    if (avatar && deathPanel && avatar->txtNick->text != avatar->noNick) deathPanel->AddDeath(avatar->txtNick->text);
}

}  // namespace Kestro::Game
