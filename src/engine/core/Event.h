#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

/// A handler that calls `method` on `target` while that lives: with `fixed`, and then the event's own arguments if
/// the method takes them.
template <class T, class Method, class... Fixed>
auto Bind(T& target, Method method, Fixed... fixed) {
    return [ref = Ref<T>(target), method, fixed...]<class... Args>(Args&&... args) {
        if (!ref) return;
        if constexpr (std::is_invocable_v<Method, T&, const Fixed&..., Args...>)
            std::invoke(method, *ref, fixed..., std::forward<Args>(args)...);
        else
            std::invoke(method, *ref, fixed...);
    };
}

/// Calls its handlers in the order they were added. One that throws does not stop the others.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// An empty handler is ignored.
    void Add(Handler handler) {
        if (handler) entries.push_back({nullptr, {}, std::move(handler)});
    }

    /// Calls `method` until `Remove(listener)` or the listener's destruction.
    template <class T, class Method>
    void Add(T& listener, Method method) {
        std::erase_if(entries, [](const Entry& entry) { return entry.listener && entry.lifetime.expired(); });
        entries.push_back({&listener, listener.Lifetime(), Bind(listener, method)});
    }

    void Remove(const Referable& listener) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.listener == &listener; });
    }

    void Raise(Args... args) const {
        // A copy, since a handler may add, remove, or destroy the event's owner.
        for (const Entry& entry : std::vector(entries)) Guarded([&] { entry.handler(args...); });
    }

private:
    struct Entry {
        const Referable* listener;
        std::weak_ptr<void> lifetime;
        Handler handler;
    };
    std::vector<Entry> entries;
};
