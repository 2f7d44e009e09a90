/*
 * Reports the highest possible index for every season name and stores nothing, so setting one only
 * writes to the log.
 */
#include "game/catalogue/SeasonsSO.h"

#include <limits>

#include "engine/core/Log.h"

int SeasonsSO::GetSeasonUnlockIndex(const std::string&) const { return std::numeric_limits<int>::max(); }

void SeasonsSO::SetSeasonUnlockIndex(const std::string& season_name, int idx) const {
    Log::Info("unlock edilmiyor cunku daha iyisi unlocklu old:{} vs new:{}", GetSeasonUnlockIndex(season_name), idx);
}
