#pragma once

#include "engine/core/ProcessWide.h"
#include "engine/ui/Text.h"

/// Measures the frame rate twice a second and shows it.
class FpsDisplay : public Component {
public:
    static inline ProcessWide<int> fps{0};  ///< The last reading of any display.

    Ref<Text> label;

    void Start() override;
    void Update() override;

private:
    int frames = 0;
    double nextReading = 0;
};
