#include "engine/core/Routine.h"

#include "engine/core/Time.h"

Seconds::Seconds(double seconds) : due(Time::Now() + seconds), firstFrame(Time::FrameCount() + 1) {}

bool Seconds::Ready() { return Time::FrameCount() >= firstFrame && Time::Reached(due); }
