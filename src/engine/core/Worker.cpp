/*
 * Runs queued functions on up to two threads, which are started as work comes in. Queue adds to
 * the deque under the mutex and wakes a thread, which takes the front entry and runs it unlocked.
 * The atomic count covers queued and running work alike, so Idle needs no lock.
 */
#include "engine/core/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ProcessWide.h"

namespace {

class Pool {
public:
    void Queue(std::function<void()> work) {
        ++unfinished;
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
        if (threads.size() < threadCount) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        wake.notify_one();
    }

    bool Idle() const { return unfinished == 0; }

private:
    static constexpr std::size_t threadCount = 2;

    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait returns whether work remains, so a thread ends only on an
        // empty queue.
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            const auto work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            --unfinished;
            lock.lock();
        }
    }

    std::atomic<int> unfinished = 0;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> threads;  // Last, so that they are joined before the rest goes.
};

ProcessWide<Pool> pool;

}  // namespace

void WorkerPool::Queue(std::function<void()> work) { pool->Queue(std::move(work)); }

bool WorkerPool::Idle() { return pool->Idle(); }
