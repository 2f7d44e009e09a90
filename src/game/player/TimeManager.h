#pragma once

#include <chrono>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Kestro::Game {

/// The run clock. It counts real time, stalls included, and cannot be moved by setting the device's clock.
class TimeManager : public Component {
public:
    using Span = std::chrono::duration<double>;

    Ref<Text> UITextTime;

    /// Starts over from the time of the last update.
    void ResetTimer() { dt_start = dt_curr; }
    /// Starts over from now.
    void StartTimer() { dt_start = dt_curr = Time::Real(); }

    Span Diff() const { return Span(dt_curr - dt_start); }
    /// Whole seconds.
    int Seconds() const;
    /// "01:05.042", and from an hour on "01:02:03.400".
    std::string RenderTime() const;

    void Update() override;

private:
    std::int64_t Milliseconds() const;

    double dt_start = Time::Real(), dt_curr = dt_start;
};

}  // namespace Kestro::Game
