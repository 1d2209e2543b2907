#pragma once

#include <set>

#include "platform/scene/Component.h"
#include "run/achievements/AchievementData.h"

class Peg;
namespace Battle::Enemies {
class Enemy;
}

namespace Nubbin::Achievements {

/// Watches for a shot that hits a great many pegs.
class PegCountAchievementChecker : public Component {
public:
    static constexpr int PEGS_FOR_ACHIEVEMENT = 1000;

private:
    void OnActivated() override;
    void JudgeShot();

    int _pegCounter = 0;
};

/// Watches for a shot that goes from slimed peg to slimed peg.
class SlimeHitsAchievementChecker : public Component {
public:
    static constexpr std::size_t SLIME_HITS_IN_A_ROW_FOR_ACHIEVEMENT = 5;

private:
    void OnActivated() override;
    void CountHit(Ref<Peg> peg);

    std::set<Ref<Peg>> _slimedPegsInARow;
};

/// On a boss: watches for its death before the first turn is over.
class UnlockAchievementOnFirstTurnDeath : public Component {
public:
    static void Describe(Fields<UnlockAchievementOnFirstTurnDeath>& fields);

    /// The object's own enemy unless set.
    Ref<Battle::Enemies::Enemy> thisEnemy;
    AchievementId achToUnlock = AchievementId::DEFEAT_ANY_BOSS_FIRST_TURN;
    bool canUnlockAchievement = false;

private:
    void OnActivated() override;
    void HandleSpawn(Ref<Battle::Enemies::Enemy> enemy);
    void HandleDamage(Ref<Battle::Enemies::Enemy> enemy) const;
};

/// The same for a boss of several bodies, each tagged "BrickBoss".
class BrickBossFirstTurnDeathAchievementUnlocker : public Component {
public:
    bool canUnlockAchievement = true;

private:
    void OnFirstRun() override;
    void HandleSpawn(Ref<Battle::Enemies::Enemy> enemy);
    void HandleDeath() const;

    std::vector<Ref<Battle::Enemies::Enemy>> _enemiesToTrack;
};

/// On one of those bodies: makes their watcher, which must outlive each of them.
class BrickBossSpawnFirstTurnDeathAchievement : public Component {
    void OnCreated() override;
};

/// On an enemy: grants an achievement at its death.
class UnlockAchievementOnThisEnemyDying : public Component {
public:
    static void Describe(Fields<UnlockAchievementOnThisEnemyDying>& fields);

    AchievementId AchToUnlock{};
    /// Above 0, only a death in that act counts.
    int ActRequirement = -1;

private:
    void OnActivated() override;
    void HandleDeath(Ref<Battle::Enemies::Enemy> enemy);
};

/// Grants an achievement when the battle is won.
class UnlockAchievementOnBattleWin : public Component {
public:
    static void Describe(Fields<UnlockAchievementOnBattleWin>& fields);

    AchievementId AchievementToUnlock{};

private:
    void OnActivated() override;
};

/// On an enemy: leaves such a grant behind on an object of its own, since the enemy will be gone by then.
class SpawnAchievementUnlockerForBattleEnd : public Component {
public:
    static void Describe(Fields<SpawnAchievementUnlockerForBattleEnd>& fields);

    AchievementId AchievementToUnlock{};

private:
    void OnActivated() override;

    bool _spawned = false;
};

}  // namespace Nubbin::Achievements
