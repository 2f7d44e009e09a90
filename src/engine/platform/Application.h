#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/ProcessWide.h"

/// The running program, as the game sees it.
struct Application {
    /// Ends the program after this frame.
    static void Quit() { quitting = true; }
    /// The player closes the window: the program ends after this frame, unless `closeKeeper` answers true, having
    /// taken the request to ask him first. It then quits or not itself.
    static void RequestClose() {
        if (!*closeKeeper || !(*closeKeeper)()) Quit();
    }

    static inline ProcessWide<bool> quitting{false};
    /// Set by whoever holds work that closing the window would lose.
    static inline ProcessWide<std::function<bool()>> closeKeeper;
    static inline ProcessWide<int> targetFrameRate{60};
    static inline ProcessWide<Event<bool>> focusChanged;
};
