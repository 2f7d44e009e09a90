#pragma once

#include "engine/core/Component.h"
#include "engine/core/StateAsset.h"

class AnalyticsManagerSO;
class Button;
class CanvasMainMenu;
class CanvasMapList;
class CanvasSeasonList;
class CanvasTopButtons;
class PrefsSO;
class SeasonsApiSO;
class SeasonsSO;

/// The hub between the login, the game and the editor. It must start before the menu's lists do.
class MenuScene : public Component {
public:
    static inline ProcessWide<Ref<MenuScene>> i;
    /// Opens the new maps at the next visit; the editor sets it after an upload.
    static inline ProcessWide<bool> showNewMapsList{false};

    Asset<SeasonsApiSO> seasonsApi;
    Asset<SeasonsSO> seasonsSo;
    Asset<PrefsSO> prefsSo;
    Asset<AnalyticsManagerSO> analytics;
    Ref<CanvasSeasonList> canvasSeasonsList;
    Ref<CanvasMainMenu> canvasMainMenu;
    Ref<CanvasTopButtons> canvasTopButtons;
    Ref<CanvasMapList> canvasMapList;
    Ref<Button> newButton;
    std::string privacyUrl;

    void On_PrivacyPolicy();

    void Start() override;
    void OnDisable() override { showNewMapsList = false; }

private:
    Routine Open();
};
