#pragma once

#include "engine/ui/Text.h"
#include "game/catalogue/ListType.h"

class CanvasMapList;

/// The bar along the top of the menu, which switches between its pages.
class CanvasTopButtons : public Component {
public:
    Ref<Text> txtSeason;
    Ref<CanvasMapList> canvasMapList;
    Ref<Object> canvasSeasonList, canvasMainMenu, canvasSettings, canvasFlag;
    bool startHidden = false;
    std::string seasonUrl;  ///< The featured season's list type.

    void SetFeaturedSeason(const std::string& season, const std::string& seasonName);
    /// Brings the map list to the front.
    void PrepareCanvases();

    void On_FeaturedSeason_Click() { OpenList(seasonUrl); }
    void On_FeaturedMaps_Click() { OpenList(ListType::featured); }
    void On_PopularMaps_Click() { OpenList(ListType::popular); }
    void On_NewMaps_Click() { OpenList(ListType::newest); }
    void On_ExploreMaps_Click() { OpenList(ListType::explore); }
    void On_RecentsMaps_Clicked();
    void On_BackToMenu_Click() { ShowOnly(*canvasMainMenu); }
    void On_Settings_Click() { ShowOnly(*canvasSettings); }

    void Start() override;

private:
    void ShowOnly(Object& page);
    void OpenList(const std::string& type);
};
