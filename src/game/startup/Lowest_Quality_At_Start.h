#pragma once

#include "engine/core/Component.h"
#include "engine/render/Quality.h"

/// Gives each quality level its detail limit, and leaves the game on the lowest.
class Lowest_Quality_At_Start : public Component {
public:
    void OnEnable() override {
        for (int level = Quality::highest; level >= Quality::lowest; --level) {
            Quality::SetLevel(level);
            Quality::SetDetailLimit(Quality::highest - level);
        }
    }
};
