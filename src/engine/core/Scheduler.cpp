/*
 * Runs timers and coroutines from two lists whose entries are retired by nulling their owner.
 * Callbacks may add, cancel or stop entries while a pass is under way, so only Sweep erases, once
 * its visits are over. Resume drives a routine to its next wait, and ends it when it finishes or
 * throws.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

/// Visits the entries that are there now, not those added on the way, and then drops the ownerless.
template <class Entry, class Visit>
void Sweep(std::list<Entry>& entries, Visit visit) {
    auto entry = entries.begin();
    // Counted up front: with 3 entries, a fourth added by the first visit waits for the next pass.
    for (std::size_t left = entries.size(); left > 0; --left, ++entry)
        if (entry->owner) visit(*entry);
    entries.remove_if([](const Entry& each) { return !each.owner; });
}

}  // namespace

void Scheduler::AddTimer(const Component& owner, MethodKey key, double delay, std::optional<double> period,
                         std::function<void()> call) {
    timers.push_back({&owner, key, Time::Now() + delay, period, std::move(call)});
}

void Scheduler::CancelTimers(const Component& owner, std::optional<MethodKey> key) {
    for (Timer& timer : timers)
        if (timer.owner == &owner && (!key || timer.key == key)) timer.owner = nullptr;
}

void Scheduler::RunTimers() {
    Sweep(timers, [](Timer& timer) {
        if (!Time::Reached(timer.due)) return;
        // Settled before the call, so that the call can cancel its own timer. Due at 10 with
        // period 1 but run at 13.5, it is next due at 13.5, not 11.
        if (timer.period)
            timer.due = std::max(timer.due + *timer.period, Time::Now());  // Missed beats are not made up for.
        else
            timer.owner = nullptr;
        Guarded(timer.call);
    });
}

void Scheduler::Start(const Component& owner, Routine routine) {
    const Routine::Handle handle = routine.handle;
    Task& task = tasks.emplace_back(Task{&owner, std::move(routine), {handle}});
    // List nodes do not move, so this pointer stays good as long as the task does.
    handle.promise().cursor = &task.cursor;
    Resume(task);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Task& task : tasks)
        if (task.owner == &owner) End(task);
}

void Scheduler::ResumeRoutines(Wait::Phase phase) {
    Sweep(tasks, [phase](Task& task) {
        if (task.cursor.wait->When() == phase) Resume(task);
    });
}

void Scheduler::Resume(Task& task) {
    task.running = true;
    try {
        if (!task.cursor.wait || task.cursor.wait->Ready()) task.cursor.next.resume();
        if (task.routine->handle.done()) {
            task.owner = nullptr;
            // Rethrows what the coroutine threw, for the catches below.
            task.routine->await_resume();
        }
    } catch (const RoutineFailure&) {
        task.owner = nullptr;
    } catch (const std::exception& error) {
        task.owner = nullptr;
        Log::Error("{}", error.what());
    }
    task.running = false;
    if (!task.owner) End(task);
}

void Scheduler::End(Task& task) {
    task.owner = nullptr;
    // One that was stopped from inside itself runs on to its next wait, and is freed there.
    if (!task.running) task.routine.reset();
}
