/*
 * Draws whole and fractional numbers from one shared generator, made on first use.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/ProcessWide.h"

namespace {
ProcessWide<std::mt19937_64> generator;
}

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

int Random::Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(*generator) : min;
}

float Random::Range(float min, float max) {
    // A float holds every count up to 2^24 exactly, so the top draw yields max itself.
    constexpr int steps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Range(0, steps + 1)) / steps);
}
