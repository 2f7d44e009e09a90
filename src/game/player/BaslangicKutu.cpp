#include "game/player/BaslangicKutu.h"

#include "engine/core/Search.h"
#include "game/startup/SceneLoader.h"

namespace Kestro::Game {

BaslangicKutu* BaslangicKutu::Newest() {
    const auto boxes = FindAll<BaslangicKutu>();
    return boxes.empty() ? nullptr : boxes.back();
}

void BaslangicKutu::Start() {
    const BaslangicKutu* newest = Newest();
    for (BaslangicKutu* box : FindAll<BaslangicKutu>())
        if (box != newest) box->Owner().Destroy();
    if (goOk && SceneLoader::IsActive(SceneName::GameScene)) goOk->SetActive(false);
}

}  // namespace Kestro::Game
