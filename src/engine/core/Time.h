#pragma once

#include <cstdint>

/// The frame's times, in seconds. They move only when the engine is stepped.
namespace Time {

inline constexpr double fixedStep = 1.0 / 60;
inline constexpr float fixedDelta = fixedStep;

/// A longer frame counts as this long in game time, so that a stall does not pile up fixed steps.
inline constexpr double longestFrame = 0.25;

double Now();   ///< Game time since the application started.
float Delta();  ///< This frame's share of game time.
double Real();  ///< Monotonic time since the application started, stalls included.

std::int64_t FrameCount();
std::int64_t FixedStepCount();

/// How far the frame lies between the last fixed step and the next, from 0 to 1.
float StepBlend();

/// Whether game time has reached `moment`, forgiving the rounding in a sum of frame times.
inline bool Reached(double moment) { return Now() >= moment - 1e-6; }

// The engine's own.
void BeginFrame(double realSeconds);
bool TakeFixedStep();

}  // namespace Time
