#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"
#include "run/achievements/AchievementData.h"

namespace Nubbin::Achievements {

/// Whatever keeps the score of achievements.
class IAchievementUnlocker {
public:
    virtual ~IAchievementUnlocker() = default;
    virtual void SetupAchievementData() = 0;
    virtual void UnlockAchievement(Achievement& achievement) = 0;
};

/// Marks achievements in the game's own table and tells nobody else.
class DebugAchievementUnlocker : public Component, public IAchievementUnlocker {
public:
    void SetupAchievementData() override;
    void UnlockAchievement(Achievement& achievement) override;
};

/// The one road by which achievements are granted.
class AchievementManager : public Component {
public:
    /// Off for a run with an edited loadout.
    static inline bool& AchievementsOn = ClassWide(true);

    /// Made on first use, and kept across scenes.
    static Ref<AchievementManager> Instance();

    /// Unlocks the achievement and saves the profile. True when it was earned just now.
    static bool Grant(AchievementId id);
    static bool IsUnlocked(AchievementId id) { return AchievementData::Achievements.at(id).Unlocked; }

    void UnlockAchievement(Achievement& achievement, bool updatePlayerData = true);
    Ref<IAchievementUnlocker> Unlocker() const { return _unlocker; }
    void Initialize() const;

private:
    void OnCreated() override;

    static inline Ref<AchievementManager> _instance;
    Ref<IAchievementUnlocker> _unlocker;
};

}  // namespace Nubbin::Achievements
