#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

class Wait;

/// Where a started routine stands: the innermost coroutine, and what that waits for.
struct RoutineCursor {
    std::coroutine_handle<> next;
    Wait* wait = nullptr;
};

/// A coroutine that runs over several frames. Start it with `Component::StartRoutine`, or `co_await` it from another
/// routine, which then shares its failure.
///
/// Take arguments by value, and never make a capturing lambda a coroutine: a routine outlives its caller's frame.
/// GCC 12 destroys braced temporaries and by-value lambda captures twice when they stand inside a `co_await`
/// expression, so give those a name first. Lambdas that capture by reference are safe.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineCursor* cursor = nullptr;
        std::coroutine_handle<> waiter = std::noop_coroutine();
        std::exception_ptr failure;

        struct ResumeWaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().waiter; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeWaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle waiter) {
        handle.promise().cursor = waiter.promise().cursor;
        handle.promise().waiter = waiter;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Something that a routine can `co_await`. It is destroyed when the routine ends, which is how a wait is cancelled.
class Wait {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    virtual ~Wait() = default;

    /// Asked once a frame, in the wait's phase.
    virtual bool Ready() = 0;
    virtual Phase When() const { return Phase::AfterUpdates; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) { *waiter.promise().cursor = {waiter, this}; }
    void await_resume() const {}

    /// For a wait that is met from outside, as by a reply: called on the thread that meets it. The engine counts these,
    /// so that what comes in just after the routines looked need not wait out a whole frame. A worker's result does
    /// not count: that is the game's own work, which may come in at every frame, as a video's pictures do.
    static void NoteArrival();
    /// How many have come in so far. For any thread.
    static std::uint64_t Arrivals();
};

/// Goes on when game time has moved this far, in the next frame at the earliest.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool Ready() override;

private:
    double due;
    std::int64_t firstFrame;
};

class NextFrame : public Seconds {
public:
    NextFrame() : Seconds(0) {}
};

/// Goes on after the frame has been drawn.
class EndOfFrame : public Wait {
public:
    bool Ready() override { return true; }
    Phase When() const override { return Phase::EndOfFrame; }
};

/// Goes on once the condition holds; at once if it already does.
class Until : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool Ready() override { return condition(); }
    bool await_ready() { return Ready(); }

private:
    std::function<bool()> condition;
};

/// Ends a routine, and those that wait for it, when the cause is in the log already.
struct RoutineFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
