#pragma once

#include "engine/core/Object.h"
#include "game/catalogue/ListType.h"

class ListStatus;
class MapListApiManager;

/// The main menu's strip of maps: one page of one list.
class MapSlider : public Component {
public:
    Ref<MapListApiManager> api;
    Ref<Object> panelContent, panelElement;
    Ref<ListStatus> status;
    std::string maptype = ListType::featured;

    void On_SliderMapClicked(Ref<Object> el2);

    void Start() override;

private:
    Routine Fill();
};
