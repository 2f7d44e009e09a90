#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/maps/MapData.h"

namespace Kestro::BuildSystem::Props {

/// A free-standing map object: its catalogue id and the colours of its slots.
class Prop : public Component {
public:
    std::vector<int> colorIds;
    std::string id;
    std::vector<std::string> colorNames;  ///< One for each slot.
    double loadedYaw = 0;                 ///< As its map had it.

    /// Stores both, and paints the prop.
    void SetPropData(std::string propId, std::vector<int> slotColorIds);
    TypesJson::PropData GetPropData() const;

    /// Nudges the prop, so that faces which it shares with its neighbours do not flicker.
    void Start() override;
};

struct InstancingRendererGroup {
    std::vector<Ref<MeshRenderer>> renderers;
    SharedMaterial material;
    std::size_t colorIdx;
};

/// Tints a prop's parts one by one and leaves their materials shared, so that props of a kind are drawn together.
class InstancingSetup : public Component {
public:
    std::vector<InstancingRendererGroup> instancingRendererGroups;
    std::vector<Color> colors;  ///< One for each slot.

    void ApplyInstancing();
};

}  // namespace Kestro::BuildSystem::Props
