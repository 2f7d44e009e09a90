/*
 * Turns the crosshair into edits of the map: a ray from the screen's centre finds a buildable
 * face, and the selected item is copied into the cell next to it or the thing that was hit is
 * destroyed. Adding goes through Aim, AimedCell and, for props, SetUpProp; removing starts again
 * from Aim. Both end in NoteChange, which replaces the map's test status, so a test passed earlier
 * no longer counts after an edit. Passing a test sets the status to complete through
 * OnLavelComplete. Start must run first, since it picks the initial item and subscribes to that
 * event.
 */
#include "game/editor/BuildSystem.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/maps/Prop.h"
#include "game/maps/PropOverlapControl.h"

namespace Kestro::BuildSystem {

namespace TestStatus = TypesJson::TestStatus;

namespace {

constexpr float reach = 100;
constexpr float probeRadius = 0.1f;

}  // namespace

Vec3 CellAt(Vec3 point) {
    // Adding zero turns -0 into 0.
    return Vec3(std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z)) + 0.f;
}

void BuildSystem::Start() {
    // Needs at least one entry in Blocks, as front() on an empty list is undefined.
    selectedItem = mapItems->Blocks.front().prefab;
    selectedItemType = MapItemType::Block;
    itemColors->ResetDefaultColors();
    playerColliderControl->OnLavelComplete.Add(*this, &BuildSystem::OnLavelComplete);
}

// Triggers count, here and in the probe: portals and the start box are nothing else.
std::optional<Hit> BuildSystem::Aim() const {
    const Vec2 center(Screen::PixelSize() / 2);  // Whole pixels, also in a window resized since the start.
    return Physics::Raycast(Camera::Main()->ScreenRay(center), reach);
}

std::optional<Vec3> BuildSystem::AimedCell() const {
    const std::optional<Hit> hit = Aim();
    if (!hit || !BuildableOf(hit->collider->Owner())) return {};
    // Half a unit along the normal leads from the face into the neighbouring cell. A hit at (2.3,
    // 0.5, 3.1) on a top face gives the probe (2.3, 1, 3.1), and so the cell (2, 1, 3).
    const Vec3 probe = hit->point + hit->normal * 0.5f;
    if (!Physics::OverlapSphere(probe, probeRadius).empty()) return {};
    return CellAt(probe);
}

void BuildSystem::On_AddBlock() {
    const std::optional<Vec3> cell = AimedCell();
    if (!cell || !buildLimits->BuildLimitControl(selectedItem->layer)) return;

    const bool isProp = selectedItemType == MapItemType::Prop;
    // A prop is turned half a circle from the snapped camera yaw, and fmod brings the sum back
    // below 360. A camera yaw of 300 snaps to 270, becomes 450 and ends as 90.
    const float facingTheCamera = std::fmod(rotSnap(EulerAngles(Camera::Main()->Owner().Rotation()).y) + 180, 360.f);
    Object& instance = selectedItem->Copy(*cell, Yaw(isProp ? facingTheCamera : 0));
    if (isProp && !SetUpProp(instance)) return;

    // Removal does not raise this again, so it only ever falls.
    miny = std::min(miny, cell->y);
    OnMinYChanged.Raise(miny);
    NoteChange(TestStatus::addedBlock);
}

bool BuildSystem::SetUpProp(Object& instance) {
    auto* prop = instance.Get<Props::Prop>();
    if (!prop || !instance.Get<Props::InstancingSetup>()) {
        Log::Error("{} {}", instance.name, prop ? "instancing component not found" : "prop component not found");
        instance.SetActive(false);
        return false;
    }
    prop->SetPropData(mapItems->GetId(*selectedItem), selectedColorIds);
    if (auto* overlaps = instance.Get<PropOverlapControl>()) overlaps->SetEnabled(true);

    const std::string key = getPropKey(instance);
    Log::Info("propkey: {}", key);
    // A new key starts with an empty reference, so the first prop there destroys nothing. For a
    // known key the map already holds the new prop when the earlier one goes.
    if (const Ref<Object> earlier = std::exchange(propDuplicateCheck[key], instance)) earlier->Destroy();
    return true;
}

void BuildSystem::On_RemoveBlock() {
    const std::optional<Hit> hit = Aim();
    if (!hit) return;
    Object& part = hit->collider->Owner();
    Object* target = BuildableOf(part);
    // A target already on its way out is refused, so that a second click cannot give its build
    // limit back twice.
    if (!target || target->IsAboutToBeDestroyed() || part.layer == "baslangic") return;

    buildLimits->RemoveBuildLimit(part.layer);
    target->Destroy();
    NoteChange(TestStatus::removedBlock);
}

std::string BuildSystem::getPropKey(const Object& prop) {
    const Vec3 at = prop.Position();
    std::string key = fmt::format("{}_{:.2f}-{:.2f}-{:.2f}", prop.name, at.x, at.y, at.z);
    if (prop.name.starts_with("Wall") || prop.name.starts_with("Arrow"))
        key += fmt::format("-{}", static_cast<int>(EulerAngles(prop.Rotation()).y));
    return key;
}

float BuildSystem::rotSnap(float rot) {
    // Both ends of each range count and the smaller angle is tried first: 45 and 135 give 90, 315
    // gives 270. What is left, below 45 or above 315, gives 0.
    for (float snapped : {90, 180, 270})
        if (rot >= snapped - 45 && rot <= snapped + 45) return snapped;
    return 0;
}

void BuildSystem::OnLavelComplete() {
    Log::Info("BuildSystem OnLavelComplete FinishTestComplete set");
    // Must come before SetTestStatus, which overwrites the status compared here. Passing again on
    // an already complete map leaves the flag as it was.
    if (!activeMapSo->activeMapData || activeMapSo->activeMapData->testStatus != TestStatus::complete) changed = true;
    SetTestStatus(TestStatus::complete);
}

void BuildSystem::NoteChange(const char* status) {
    changed = true;
    SetTestStatus(status);
    StartRoutine(portalManager->GetScenePortalsRoutine());
}

void BuildSystem::SetTestStatus(const char* status) {
    if (!activeMapSo->activeMapData) activeMapSo->activeMapData.emplace();
    activeMapSo->activeMapData->testStatus = status;
    OnTestStatusSet.Raise();
}

}  // namespace Kestro::BuildSystem
