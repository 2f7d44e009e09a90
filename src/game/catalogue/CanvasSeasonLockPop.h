#pragma once

#include "engine/ui/Text.h"

class CanvasMapList;

/// The pop-up that leads from a map to the season it belongs to.
class CanvasSeasonLockPop : public Component {
public:
    Ref<Text> titleText;  ///< Rich.
    Ref<Text> buttonText;
    Ref<CanvasMapList> mlcc;
    std::string openSeason;

    /// `seasonId` is a letter and the season's number, such as "S4".
    void PopMsgChange(const std::string& seasonId);
    void OpenSeason();
};
