#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// A hidden door: opens on the `target`th click, and on every click after it.
class ClickCounter : public Component {
public:
    int count = 0;
    int target = 10;
    Event<> On_CounterTarget;

    void On_ClickCounterClick() {
        if (++count >= target) On_CounterTarget.Raise();
    }
};
