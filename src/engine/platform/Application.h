#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessWide.h"

/// The running program, as the game sees it.
struct Application {
    /// Ends the program after this frame.
    static void Quit() { quitting = true; }

    static inline ProcessWide<bool> quitting{false};
    static inline ProcessWide<int> targetFrameRate{60};
    static inline ProcessWide<Event<bool>> focusChanged;
};
