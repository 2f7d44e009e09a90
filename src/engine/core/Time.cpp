/*
 * BeginFrame advances one shared clock and adds the frame's game time to a store, which
 * TakeFixedStep draws down by one step per call until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/ProcessWide.h"

namespace {

struct Clock {
    double now = 0, real = 0, delta = 0, unstepped = 0;
    std::int64_t frames = 0, steps = 0;
};

ProcessWide<Clock> gameClock;

}  // namespace

double Time::Now() { return gameClock->now; }
float Time::Delta() { return static_cast<float>(gameClock->delta); }
double Time::Real() { return gameClock->real; }
std::int64_t Time::FrameCount() { return gameClock->frames; }
std::int64_t Time::FixedStepCount() { return gameClock->steps; }
float Time::StepBlend() { return static_cast<float>(std::clamp(gameClock->unstepped / fixedStep, 0.0, 1.0)); }

void Time::BeginFrame(double realSeconds) {
    Clock& clock = *gameClock;
    clock.real += realSeconds;
    // A 2 second stall adds 2 to real but 0.25 to now, which is 15 fixed steps.
    clock.delta = std::min(realSeconds, longestFrame);
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frames;
}

bool Time::TakeFixedStep() {
    // The slack forgives rounding and may leave the store just below zero, which StepBlend clamps.
    if (gameClock->unstepped < fixedStep - 1e-9) return false;
    gameClock->unstepped -= fixedStep;
    ++gameClock->steps;
    return true;
}
