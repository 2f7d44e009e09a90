#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/Routine.h"

namespace WorkerPool {
/// Runs `work` on a pool thread. What is queued when the engine ends is still finished.
void Queue(std::function<void()> work);

/// Whether no work is queued or running.
bool Idle();
}  // namespace WorkerPool

/// Calls `function` with copies of `args` on a pool thread. Awaiting it gives the result, or throws what it threw.
/// The function captures nothing, so a worker that outlives its routine touches nothing dead.
///
///     const std::string text = co_await Worker(Files::Read, path);
template <class Result>
class Worker : public Wait {
public:
    template <class Function, class... Args>
    explicit Worker(Function function, Args... args) {
        static_assert(std::is_pointer_v<Function> || std::is_empty_v<Function>, "Pass what it needs as arguments");
        WorkerPool::Queue([shared = shared, function, ... args = std::move(args)] {
            try {
                if constexpr (std::is_void_v<Result>)
                    function(args...);
                else
                    shared->result = function(args...);
            } catch (...) {
                shared->failure = std::current_exception();
            }
            shared->done.store(true, std::memory_order_release);
        });
    }

    bool Ready() override { return shared->done.load(std::memory_order_acquire); }

    Result await_resume() {
        if (shared->failure) std::rethrow_exception(std::exchange(shared->failure, {}));
        if constexpr (!std::is_void_v<Result>) return std::move(*shared->result);
    }

private:
    struct Shared {
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
        std::exception_ptr failure;
        std::atomic<bool> done = false;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

template <class Function, class... Args>
Worker(Function, Args...) -> Worker<std::invoke_result_t<Function, const Args&...>>;
