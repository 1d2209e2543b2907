#pragma once

#include <map>

#include "platform/core/Event.h"
#include "run/data/Class.h"
#include "run/saving/PersistentSaveData.h"

namespace Saving {

/// The profile: what the player has won and found over all runs.
class PersistentPlayerData : public Entity {
public:
    static constexpr const char* SAVE_KEY = "PersistentPlayerSaveData";
    static constexpr const char* STONE_NAME = "stone";
    static constexpr const char* DAGGER_NAME = "dagger";
    static constexpr int NEVER_WON = -1;

    static inline Event<> OnAchievementsLoaded;

    /// Read from the base store on first use.
    static Ref<PersistentPlayerData> Instance();

    /// Writes the whole profile to the base file.
    void SavePersistentData();
    /// Writes the achievements alone.
    void UpdateAchievements();
    /// These two change memory only.
    void SetOrbUnlocked(const std::string& orbKey);
    void SetRelicUnlocked(Relics::RelicEffect effect);
    bool AnyDedoruzurUnlocked() const;
    static std::vector<bool> GetAchievementData();

    /// The highest ladder level won with each class.
    std::map<Nubbin::ClassSystem::Class, int> DedoruzurLevels;
    /// By name key.
    std::vector<std::string> UnlockedOrbs;
    std::vector<Relics::RelicEffect> UnlockedRelics;
    /// Unlocked, and not yet shown to the player. The classes are not saved.
    std::vector<std::string> QueuedOrbUnlocks;
    std::vector<Relics::RelicEffect> QueuedRelicUnlocks;
    std::vector<Nubbin::ClassSystem::Class> QueuedClassUnlocks;
    bool AchievementsLoaded = false;

private:
    void Load();
    void Restore(const PersistentSaveData& record);
    static void VerifyAchievementData(const std::vector<bool>& flags);

    bool _isLoaded = false;
    PersistentSaveData _cachedData;
};

}  // namespace Saving
