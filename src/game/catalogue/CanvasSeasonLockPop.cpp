/*
 * Remembers a season's id, shows its number on the pop-up, and opens that season's map list with
 * the whole id.
 */
#include "game/catalogue/CanvasSeasonLockPop.h"

#include "engine/data/Strings.h"
#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/ListType.h"

void CanvasSeasonLockPop::PopMsgChange(const std::string& seasonId) {
    // An empty id has no letter to cut off, so the earlier season and texts stay.
    if (seasonId.empty()) return;
    openSeason = seasonId;
    // Cuts one code point rather than one byte: "S4" gives "4", and the button reads "Season 4".
    const std::string number = Strings::FromCodePoints(Strings::CodePoints(seasonId).substr(1));
    titleText->text = "S<size=54>" + RichText::Literal(number) + "</size>";
    buttonText->text = "Season " + number;
}

void CanvasSeasonLockPop::OpenSeason() { mlcc->On_LoadMapsButton(ListType::Season(openSeason)); }
