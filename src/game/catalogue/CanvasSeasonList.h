#pragma once

#include "engine/ui/Text.h"
#include "game/catalogue/SeasonsApiSO.h"

class AdminSO;
class CanvasMapList;
class ListStatus;

/// One row of the season list.
class SeasonListElement : public Component {
public:
    std::string seasonname;
    Ref<Text> txtSeason;
};

/// The page that lists the seasons.
class CanvasSeasonList : public Component {
public:
    Asset<AdminSO> adminSo;
    Ref<Object> elem;  ///< The template of a row.
    Ref<Object> content;
    Ref<ListStatus> status;
    bool showOnlyAcive = true;  ///< Only active seasons, except for an administrator.
    Ref<Object> canvasMainMenu, canvasSeasonList;
    Ref<CanvasMapList> cmm;

    /// Adds a row for each season that may be shown.
    void Reload(const SeasonsApiSO::Seasons& seasons);

    void On_SeasonListElementClicked(Ref<SeasonListElement> row);
};
