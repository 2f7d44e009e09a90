#pragma once

#include "engine/ui/Text.h"

class CanvasMapList;

/// The menu's first page.
class CanvasMainMenu : public Component {
public:
    Ref<Text> txtSeason;
    Ref<CanvasMapList> canvasMapList;
    Ref<Object> canvasSeasonList, canvasTopButtons;
    std::string seasonUrl;  ///< The featured season's list type.

    void SetFeaturedSeason(const std::string& season);

    void On_FeaturedSeasonClick();
    void On_SeasonsClick();
};
