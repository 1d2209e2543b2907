#pragma once

/// How many bosses the player has reached since a run last ended short of one.
namespace BossStreak {

inline constexpr const char* BOSS_STREAK_PREF_STRING = "ReachedBossStreak";

/// A boss's room is being entered.
void Extend();
/// The run is over; unless it reached a boss, so is the streak.
void EndRun();

}  // namespace BossStreak
