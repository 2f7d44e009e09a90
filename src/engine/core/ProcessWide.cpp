/*
 * Keeps a stack of callbacks and runs it until it is empty.
 */
#include "engine/core/ProcessWide.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Forgetters() {
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}

}  // namespace

void ProcessState::OnReset(std::function<void()> forget) { Forgetters().push_back(std::move(forget)); }

void ProcessState::Reset() {
    while (!Forgetters().empty()) {
        // Taken off first, so that a callback may register another, which this loop then also
        // runs.
        const auto forget = std::move(Forgetters().back());
        Forgetters().pop_back();
        forget();
    }
}
