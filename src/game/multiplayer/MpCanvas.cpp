/*
 * Fills and shows the room's banners and lets timers take them away. A new king appears in the
 * corner and the centre together; the centre banner goes after three seconds, and the corner one
 * stays.
 */
#include "game/multiplayer/MpCanvas.h"

#include "engine/core/Log.h"
#include "engine/data/Strings.h"
#include "game/startup/SceneLoader.h"

namespace Kestro::Game {

namespace {
constexpr double secondsToMenu = 3;
constexpr double centreBannerSeconds = 3;
}  // namespace

void MpCanvas::OnCreate() {
    for (const Ref<Object>& banner : {panelKingKose, panelKingOrta, goInfo}) banner->SetActive(false);
}

void MpCanvas::InfoGoster(const std::string& info, float sure, bool hide) {
    Log::Info("InfoGoster");
    txtInfo->text = Strings::OneLine(info);
    goInfo->SetActive(true);
    // Hiding and leaving run on separate timers: with a `sure` of 2 the notice goes a second
    // before the menu is loaded, and with `hide` unset it is left up until then.
    if (hide) After(sure, [this] { goInfo->SetActive(false); });
    After(secondsToMenu, SceneLoader::LoadMenuScene);
}

void MpCanvas::MultiLevelSonuAyarla(const std::string& nick) {
    txtKingKose->text = txtKingOrta->text = Strings::OneLine(nick);
    panelKingKose->SetActive(true);
    panelKingOrta->SetActive(true);
    After(centreBannerSeconds, [this] { panelKingOrta->SetActive(false); });
}

}  // namespace Kestro::Game
