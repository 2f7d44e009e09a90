/*
 * Leads from the menu's first page to the featured season's maps or to the list of seasons, by
 * switching the pages and handing the stored list type to the map list.
 */
#include "game/catalogue/CanvasMainMenu.h"

#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/ListType.h"

void CanvasMainMenu::SetFeaturedSeason(const std::string& season) {
    seasonUrl = ListType::Season(season);
    txtSeason->text = season;
}

void CanvasMainMenu::On_FeaturedSeasonClick() {
    // The list page has to be active, since the paging tick asks for nothing while it is hidden.
    canvasMapList->goCanvasMapList->SetActive(true);
    canvasTopButtons->SetActive(true);
    SetActive(false);
    canvasMapList->On_LoadMapsButton(seasonUrl);
}

void CanvasMainMenu::On_SeasonsClick() {
    canvasTopButtons->SetActive(false);
    canvasMapList->goCanvasMapList->SetActive(false);
    canvasSeasonList->SetActive(true);
}
