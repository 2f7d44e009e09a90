#pragma once

#include "engine/core/Object.h"
#include "game/maps/ActiveMapSO.h"

/// Lists what the map still needs before it can be uploaded, and hides once that is nothing.
class MissionBox : public Component {
public:
    Asset<Kestro::SO::ActiveMapSO> ActiveMapSo;
    Ref<Object> addFinishProp, finishMapOnce;

    void Refresh();
    void Start() override { Refresh(); }
};
