#include "engine/core/Routine.h"

#include <atomic>

#include "engine/core/Time.h"

namespace {
/// Counted from any thread, and only ever compared with itself: a restart need not start it again.
std::atomic<std::uint64_t> arrivals = 0;
}  // namespace

void Wait::NoteArrival() { arrivals.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t Wait::Arrivals() { return arrivals.load(std::memory_order_relaxed); }

Seconds::Seconds(double seconds) : due(Time::Now() + seconds), firstFrame(Time::FrameCount() + 1) {}

bool Seconds::Ready() { return Time::FrameCount() >= firstFrame && Time::Reached(due); }
