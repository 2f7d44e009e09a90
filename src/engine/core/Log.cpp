/*
 * Hands each entry to the listeners that are still held, and stores none. Switching the log off
 * only marks entries as muted; they are delivered all the same.
 */
#include "engine/core/Log.h"

#include <vector>

#include "engine/core/ProcessWide.h"

namespace {

ProcessWide<bool> switchedOff{false};
std::vector<Log::Listener::weak_type> listeners;

}  // namespace

void Log::Write(Level level, std::string text) {
    const Entry entry{level, std::move(text), *switchedOff};
    // By index, since a handler that calls Listen may reallocate the vector.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (const auto hear = listeners[i].lock()) (*hear)(entry);
}

void Log::SetEnabled(bool enabled) { switchedOff = !enabled; }

Log::Listener Log::Listen(std::function<void(const Entry&)> hear) {
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<Listener::element_type>(std::move(hear));
    listeners.push_back(listener);
    return listener;
}
