/*
 * Moves a prop's id and colours between its map record and the scene, and paints its parts by
 * slot.
 */
#include "game/maps/Prop.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/maps/MapItemColorsSO.h"

namespace Kestro::BuildSystem::Props {

using TypesConfig::MapItemColorsSO;

void Prop::SetPropData(std::string propId, std::vector<int> slotColorIds) {
    id = std::move(propId);
    colorIds = std::move(slotColorIds);
    auto& instancing = Owner().Require<InstancingSetup>();
    // The colours must be in place before they are applied, as painting reads them from the
    // component.
    instancing.colors = MapItemColorsSO::i->GetColors(colorIds);
    instancing.ApplyInstancing();
}

TypesJson::PropData Prop::GetPropData() const {
    using TypesJson::Rounded;
    const Vec3 at = Owner().Position();
    const double ry = TypesJson::StoredAngle(EulerAngles(Owner().Rotation()).y, loadedYaw);
    Log::Info("{} rotation: {}", Owner().name, ry);
    // The nudge from Start is at most 0.005, so rounding to one decimal removes it: a prop placed
    // at 12.3 may stand at 12.304 and is saved as 12.3.
    return {Rounded(at.x, 1), Rounded(at.y, 1), Rounded(at.z, 1), ry, id, colorIds};
}

void Prop::Start() {
    Vec3 nudge;
    for (int axis = 0; axis < 3; ++axis) nudge[axis] = Random::Range(0.0001f, 0.005f);
    for (int axis = 0; axis < 3; ++axis)
        if (Random::Range(0.f, 100.f) > 50) nudge[axis] = -nudge[axis];
    Owner().SetPosition(Owner().Position() + nudge);
}

void InstancingSetup::ApplyInstancing() {
    for (const InstancingRendererGroup& group : instancingRendererGroups)
        for (const Ref<MeshRenderer>& renderer : group.renderers) {
            renderer->material = group.material;
            // A slot without a colour gets the fallback, so a short colour list is no error.
            renderer->color = group.colorIdx < colors.size() ? colors[group.colorIdx] : MapItemColorsSO::fallback;
        }
}

}  // namespace Kestro::BuildSystem::Props
