#include "game/player/TimeManager.h"

#include <fmt/core.h>

namespace Kestro::Game {

std::int64_t TimeManager::Milliseconds() const {
    constexpr double rounding = 1e-3;  // A sum of frame times falls a hair short of the round figure.
    return static_cast<std::int64_t>(Diff().count() * 1000 + rounding);
}

int TimeManager::Seconds() const { return static_cast<int>(Milliseconds() / 1000); }

std::string TimeManager::RenderTime() const {
    const int seconds = Seconds(), hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}.{:03}", seconds / 60 % 60, seconds % 60, Milliseconds() % 1000);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

void TimeManager::Update() {
    dt_curr = Time::Real();
    UITextTime->text = RenderTime();
}

}  // namespace Kestro::Game
