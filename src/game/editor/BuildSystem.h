#pragma once

#include <map>
#include <optional>

#include "engine/physics/Physics.h"
#include "game/editor/BuildLimits.h"
#include "game/maps/ActiveMapSO.h"
#include "game/maps/MapItemColorsSO.h"
#include "game/maps/MapItemsConfigSO.h"
#include "game/player/PlayerColliderControl.h"
#include "game/player/PortalManager.h"

namespace Kestro::BuildSystem {

using EventMinYChanged = Event<float>;

/// The cell that holds a point. Halves go to the even neighbour.
Vec3 CellAt(Vec3 point);

/// Places the selected item on the face under the crosshair, and removes what is under it.
class BuildSystem : public Component {
public:
    Asset<TypesConfig::MapItemsConfigSO> mapItems;
    Asset<TypesConfig::MapItemColorsSO> itemColors;
    Asset<SO::ActiveMapSO> activeMapSo;
    Ref<BuildLimits> buildLimits;
    Ref<Common::PortalManager> portalManager;
    Ref<Game::PlayerColliderControl> playerColliderControl;

    Ref<Object> selectedItem;  ///< A template.
    MapItemType selectedItemType = MapItemType::Undef;
    std::vector<int> selectedColorIds = std::vector<int>(5, 30);
    std::vector<std::string> selectedColorNames = std::vector<std::string>(5);

    float miny = 0;                  ///< The lowest that anything has stood since the map was opened.
    bool changed = false;            ///< Whether anything was placed or removed, or the test first passed, since then.
    EventMinYChanged OnMinYChanged;  ///< After every placement.
    Event<> OnTestStatusSet;         ///< After every placement, removal and finished test.

    void On_AddBlock();
    void On_RemoveBlock();

    /// Where the next item would go.
    std::optional<Vec3> AimedCell() const;

    /// Props with the same key replace each other. Walls and arrows can share a cell by facing different ways.
    static std::string getPropKey(const Object& prop);
    /// The nearest right angle to a yaw from 0 to 360.
    static float rotSnap(float rot);

    void Start() override;

private:
    std::optional<Hit> Aim() const;
    bool SetUpProp(Object& instance);
    void OnLavelComplete();
    void NoteChange(const char* status);
    void SetTestStatus(const char* status);

    std::map<std::string, Ref<Object>> propDuplicateCheck;  ///< The props placed in this visit, by key.
};

}  // namespace Kestro::BuildSystem
