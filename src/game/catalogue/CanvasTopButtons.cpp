/*
 * Switches the menu between its pages, and opens the map list with the list type that a button
 * stands for.
 */
#include "game/catalogue/CanvasTopButtons.h"

#include "game/catalogue/CanvasMapList.h"

void CanvasTopButtons::Start() {
    if (startHidden) SetActive(false);
}

void CanvasTopButtons::SetFeaturedSeason(const std::string& season, const std::string& seasonName) {
    // Kept ready for OpenList: season "S4" becomes "season/S4", while the label shows
    // `seasonName`.
    seasonUrl = ListType::Season(season);
    txtSeason->text = seasonName;
}

void CanvasTopButtons::ShowOnly(Object& page) {
    for (const Ref<Object>& each :
         {canvasMainMenu, canvasSeasonList, canvasMapList->goCanvasMapList, canvasSettings, canvasFlag})
        each->SetActive(each.Get() == &page);
}

void CanvasTopButtons::PrepareCanvases() { ShowOnly(*canvasMapList->goCanvasMapList); }

void CanvasTopButtons::OpenList(const std::string& type) {
    PrepareCanvases();
    canvasMapList->On_LoadMapsButton(type);
}

void CanvasTopButtons::On_RecentsMaps_Clicked() {
    canvasMapList->On_RecentsButton();
    PrepareCanvases();
}
