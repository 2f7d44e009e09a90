#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/maps/ActiveMapSO.h"

class CanvasMapList;
class MapPopController;

/// Lists the player's own maps in the map grid, and starts new ones.
class MapListLocalUserMaps : public Component {
public:
    Asset<Kestro::SO::ActiveMapSO> activeMap;
    Ref<CanvasMapList> cc;
    Ref<MapPopController> mpc;
    Ref<Object> panelNewMap;
    Event<> onListed;

    /// The number of the last map that was started.
    static int PrefMapCounter();
    static void SetPrefMapCounter(int number);

    void On_ListUserMaps();
    void On_ElementClicked(Ref<Object> el2);
    void On_CreateNewMap();
    /// `id` is a file's name without ".json".
    void On_DeleteMap(const std::string& id);
    void On_ResetCounter();

    void Start() override;
};
