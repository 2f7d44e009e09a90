#pragma once

#include <cstdint>

/// The game's one random source. Not for secrets.
namespace Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);

/// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace Random
