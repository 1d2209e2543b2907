/*
 * Grants achievements in two steps: the unlocker marks the row in the shared table, then the
 * manager has the profile updated. Callers use the static Grant, which creates the manager on
 * first need.
 */
#include "run/achievements/AchievementManager.h"

#include "run/saving/PersistentPlayerData.h"

namespace Nubbin::Achievements {

REGISTER_TYPE(DebugAchievementUnlocker);

void DebugAchievementUnlocker::SetupAchievementData() {
    Log::Info("Setting up achievement data... Debug achievements set to default.");
    Log::Info("Testing static achievement data...");
    for (const auto& [key, achievement] : AchievementData::Achievements) {
        if (key == achievement.Id) continue;
        Log::Error("Achievement key {} does not match value {} in achievement data!", EnumName(key),
                   EnumName(achievement.Id));
    }
}

void DebugAchievementUnlocker::UnlockAchievement(Achievement& achievement) {
    Log::Info("Requested Achievement {} unlock...", EnumName(achievement.Id));
    if (achievement.Unlocked) return;
    Log::Info("Achievement {} unlocked!", EnumName(achievement.Id));
    achievement.Unlocked = true;
}

REGISTER_TYPE(AchievementManager);

Ref<AchievementManager> AchievementManager::Instance() {
    // Add must run OnCreated, which sets _instance; otherwise each call would make another
    // manager.
    return _instance ? _instance : SceneObject::Create("AchievementManager")->Add<AchievementManager>();
}

void AchievementManager::OnCreated() {
    _instance = this;
    Object().KeepAcrossScenes();
    _unlocker = Object().Add<DebugAchievementUnlocker>();
    _unlocker->SetupAchievementData();
}

void AchievementManager::Initialize() const {
    if (!_unlocker) Log::Error("We failed initializing the AchievementsManager");
}

bool AchievementManager::Grant(AchievementId id) {
    Saving::PersistentPlayerData::Instance();  // its first use brings back what earlier launches earned
    if (IsUnlocked(id)) return false;
    Instance()->UnlockAchievement(AchievementData::Achievements.at(id), true);
    // Asks again instead of returning true, because with AchievementsOn off the call above changes
    // nothing and the answer must be false.
    return IsUnlocked(id);
}

void AchievementManager::UnlockAchievement(Achievement& achievement, bool updatePlayerData) {
    if (!AchievementsOn || achievement.Unlocked) return;
    // The flag is set before the profile update, so that the update finds the new state. Passing
    // false for updatePlayerData marks the row without touching the profile.
    _unlocker->UnlockAchievement(achievement);
    if (updatePlayerData) Saving::PersistentPlayerData::Instance()->UpdateAchievements();
}

}  // namespace Nubbin::Achievements
