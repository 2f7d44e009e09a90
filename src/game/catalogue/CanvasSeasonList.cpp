/*
 * Fills the season list with copies of a template row, one for each season the player may see, and
 * turns a click on a row into a request for that season's maps. The name stored in the row is what
 * the click passes on, so it has to be the name that the catalogue knows.
 */
#include "game/catalogue/CanvasSeasonList.h"

#include "game/catalogue/AdminSO.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/ListStatus.h"
#include "game/catalogue/ListType.h"

void CanvasSeasonList::Reload(const SeasonsApiSO::Seasons& seasons) {
    // The template stays hidden; each copy is switched on by itself once its name is set.
    elem->SetActive(false);
    bool anyRows = false;
    for (const SeasonsApiSO::Season& season : seasons.seasons) {
        Log::Info("{}", season.seasonname);
        // An inactive season is left out only while `showOnlyAcive` is set and admin mode is off.
        if (!season.active && showOnlyAcive && !adminSo->isAdminMode) continue;
        auto& row = elem->Copy(content.Get()).Require<SeasonListElement>();
        row.Owner().name = row.txtSeason->text = row.seasonname = season.seasonname;
        row.SetActive(true);
        anyRows = true;
    }
    status->ShowLoaded(anyRows);
}

void CanvasSeasonList::On_SeasonListElementClicked(Ref<SeasonListElement> row) {
    Log::Info("On_SeasonListElementClicked: {}", row->Owner().name);
    Log::Info("{}", row->seasonname);
    canvasMainMenu->SetActive(false);
    canvasSeasonList->SetActive(false);
    cmm->goCanvasMapList->SetActive(true);
    cmm->On_LoadMapsButton(ListType::Season(row->seasonname));
}
