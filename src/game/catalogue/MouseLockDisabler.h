#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

/// Frees the cursor that a run has locked.
class MouseLockDisabler : public Component {
public:
    void Start() override {
        Cursor::Unlock();
        Log::Info("The cursor is unlocked and visible");
    }
};
