/*
 * Keeps a count for each limited layer: the objects of a loaded map are added at the start, and
 * each accepted or removed object changes the count by one. At the limit a placement is refused
 * and a panel appears for a short time.
 */
#include "game/editor/BuildLimits.h"

#include <algorithm>

#include "engine/core/Search.h"
#include "game/maps/MapItemsConfigSO.h"

bool BuildLimits::BuildLimitControl(const std::string& layer) {
    if (layer == "Default" || layer == "zemin" || layer == "bitis" || layer == "prop") return true;
    Limit* limit = LimitOf(layer);
    if (!limit) return false;
    // With a limit of 3, counts of 0 to 2 pass and go up by one, while 3 or more is refused and
    // left unchanged.
    if (limit->currentCount >= limit->maxLimit) {
        LimitUiPanelOpen();
        return false;
    }
    ++limit->currentCount;
    return true;
}

void BuildLimits::RemoveBuildLimit(const std::string& layer) {
    if (Limit* limit = LimitOf(layer); limit && limit->currentCount > 0) --limit->currentCount;
}

Routine BuildLimits::CountLoadedObjects() {
    co_await EndOfFrame();
    // Adds to the counts without resetting them, so a second run would count the same objects
    // twice.
    for (const Object* object : FindAllWithTag(Kestro::BuildSystem::buildableTag))
        if (Limit* limit = LimitOf(object->layer)) ++limit->currentCount;
}

BuildLimits::Limit* BuildLimits::LimitOf(const std::string& layer) {
    const auto found = std::ranges::find(limits, layer, &Limit::layerName);
    return found != limits.end() ? &*found : nullptr;
}

void BuildLimits::LimitUiPanelOpen() {
    maxLimitPanel->SetActive(true);
    // Another refusal while the panel is open starts its time afresh.
    CancelTimers(&BuildLimits::LimitUiPanelClose);
    After(2, &BuildLimits::LimitUiPanelClose);
}
