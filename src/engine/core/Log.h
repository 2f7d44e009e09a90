#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

/// The engine log. Main thread only: a worker reports trouble by throwing.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
    bool muted;  ///< Written while the log was switched off. Only developers' tools should look at these.
};

void Write(Level level, std::string text);
void SetEnabled(bool enabled);

/// Hears every entry for as long as it is kept.
using Listener = std::shared_ptr<std::function<void(const Entry&)>>;
[[nodiscard]] Listener Listen(std::function<void(const Entry&)> hear);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs a handler so that an exception ends that handler alone, and is logged.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}
