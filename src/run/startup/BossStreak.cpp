/*
 * Counts bosses in a stored preference; the flag that Extend sets makes EndRun keep the count,
 * until GameInit clears it.
 */
#include "run/startup/BossStreak.h"

#include "platform/storage/Preferences.h"
#include "run/data/StaticGameData.h"

namespace BossStreak {

void Extend() {
    StaticGameData::hasReachedBoss = true;
    Preferences::SetInt(BOSS_STREAK_PREF_STRING, Preferences::GetInt(BOSS_STREAK_PREF_STRING) + 1);
}

void EndRun() {
    if (!StaticGameData::hasReachedBoss) Preferences::SetInt(BOSS_STREAK_PREF_STRING, 0);
}

}  // namespace BossStreak
