/*
 * Holds the quality level, clamped to its range, and one detail limit for each level, so that
 * returning to a level brings back the limit set for it.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/ProcessWide.h"

namespace Quality {
namespace {

ProcessWide<int> current{highest};
ProcessWide<std::array<int, highest + 1>> detailLimits;

}  // namespace

int Level() { return current; }
void SetLevel(int level) { current = std::clamp(level, lowest, highest); }

int DetailLimit() { return (*detailLimits)[Level()]; }
void SetDetailLimit(int limit) { (*detailLimits)[Level()] = std::max(limit, 0); }

}  // namespace Quality
