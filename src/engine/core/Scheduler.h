#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <optional>

#include "engine/core/Routine.h"

class Component;

/// Tells member functions apart, so that a timer can be cancelled by its method.
struct MethodKey {
    MethodKey() = default;

    template <class T>
    explicit MethodKey(void (T::*method)()) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

    std::array<char, 2 * sizeof(void*)> bytes{};
};

/// Runs the timers and routines of all components. Game code goes through Component.
class Scheduler {
public:
    void AddTimer(const Component& owner, MethodKey key, double delay, std::optional<double> period,
                  std::function<void()> call);
    /// Without a key, all of the owner's timers.
    void CancelTimers(const Component& owner, std::optional<MethodKey> key = {});
    void RunTimers();

    void Start(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(Wait::Phase phase);

private:
    struct Timer {
        const Component* owner;  ///< Null once it is cancelled or spent.
        MethodKey key;
        double due;
        std::optional<double> period;
        std::function<void()> call;
    };

    struct Task {
        const Component* owner;          ///< Null once it is stopped or done.
        std::optional<Routine> routine;  ///< Absent once its frames are freed.
        RoutineCursor cursor;
        bool running = false;
    };

    static void Resume(Task& task);
    static void End(Task& task);

    // Lists, because entries are added while others run.
    std::list<Timer> timers;
    std::list<Task> tasks;
};
