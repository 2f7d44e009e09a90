#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

/// Counts the map's objects on the limited layers, and refuses those that would be too many.
class BuildLimits : public Component {
public:
    struct Limit {
        std::string layerName;
        int maxLimit;
        int currentCount = 0;  ///< A loaded map may stand above the limit.
    };

    Ref<Object> maxLimitPanel;
    std::vector<Limit> limits;

    /// Whether one more may be placed; if so, it is counted. A layer that is neither free nor listed is refused.
    bool BuildLimitControl(const std::string& layer);
    void RemoveBuildLimit(const std::string& layer);

    void Start() override { StartRoutine(CountLoadedObjects()); }

private:
    Routine CountLoadedObjects();
    Limit* LimitOf(const std::string& layer);
    void LimitUiPanelOpen();
    void LimitUiPanelClose() { maxLimitPanel->SetActive(false); }
};
