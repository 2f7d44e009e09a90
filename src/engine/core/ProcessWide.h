#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace ProcessState {
/// Notes how to forget a value that has just come to life.
void OnReset(std::function<void()> forget);

/// Forgets every process-wide value, newest first. The engine does this as it starts and as it ends.
void Reset();
}  // namespace ProcessState

/// A static value that lasts as long as the application: the next engine finds it new again.
/// Made on first use. Main thread only.
///
///     static inline ProcessWide<int> timesOpened{0};
template <class T>
class ProcessWide {
public:
    ProcessWide() : make([](std::optional<T>& slot) { slot.emplace(); }) {}

    template <class Initial>
    explicit ProcessWide(Initial initial) : make([initial](std::optional<T>& slot) { slot.emplace(initial); }) {}

    ProcessWide(const ProcessWide&) = delete;

    T& operator*() {
        if (!value) {
            make(value);
            ProcessState::OnReset([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }

    /// Null until first use, and again after a reset: for what must not bring it back, such as a destructor.
    T* IfMade() { return value ? &*value : nullptr; }

    template <class Value>
    ProcessWide& operator=(Value&& assigned) {
        **this = std::forward<Value>(assigned);
        return *this;
    }

private:
    std::function<void(std::optional<T>&)> make;
    std::optional<T> value;
};
