#include "game/analytics/FpsDisplay.h"

#include "engine/core/Time.h"

namespace {
constexpr int readingsPerSecond = 2;
constexpr double period = 1.0 / readingsPerSecond;
}  // namespace

void FpsDisplay::Start() { nextReading = Time::Real() + period; }

void FpsDisplay::Update() {
    ++frames;
    if (Time::Real() < nextReading) return;
    fps = std::exchange(frames, 0) * readingsPerSecond;
    label->text = std::to_string(*fps) + " FPS";
    // Readings that a stall skipped are dropped: each would count a single frame.
    while (nextReading <= Time::Real()) nextReading += period;
}
