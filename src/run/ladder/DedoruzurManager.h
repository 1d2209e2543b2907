/*
 * Defines the ladder's rules, the numbers they change, and the queries through which the game asks
 * for them. A rule's number is the lowest level at which it holds, so one integer describes the
 * whole set. Callers ask a named query and needn't compare levels themselves. The level and class
 * must be set for the run, by SetRunDedoruzurLevelAndClass or LoadDedoruzurData, before the
 * answers apply to it.
 */
#pragma once

#include "platform/content/Asset.h"
#include "run/data/Class.h"
#include "run/relics/RelicRarity.h"

class SceneObject;

namespace Dedoruzur {

/// The difficulty ladder. Each level keeps the rules of those below it and adds one of its own.
class DedoruzurManager : public Asset {
public:
    /// The rules, numbered by the level that switches them on.
    enum class DedoruzurLevels {
        // These numbers are compared directly with the level, so renumbering a rule moves the
        // level at which it starts.
        NONE = 0,
        ADDITIONAL_STONES = 1,
        ELITES_IN_SCENARIO = 2,
        FEWER_CRIT_PEGS = 3,
        INCREASED_MISNAVIGATION_DAMAGE = 4,
        FEWER_REFRESH_PEGS = 5,
        REGULAR_ENEMIES_INCREASED_HEALTH = 6,
        REDUCED_POST_BATTLE_HEAL = 7,
        LESS_GOLD_AVAILABLE = 8,
        INCREASED_RIGGED_DMG = 9,
        BOSSES_INCREASED_HEALTH = 10,
        DISCARDABLE_DUD_ORB = 11,
        REDUCED_BOMB_DAMAGE = 12,
        LESS_HEALING_FROM_BOSSES = 13,
        LOWER_MAX_HEALTH = 14,
        DOUBLE_ENEMY_RELOAD_TURNS = 15,
        // No level reaches these.
        UNREMOVABLE_DUD_ORB = 16,
        POST_BATTLE_UPGRADE_PRICE_INCREASE = 17,
        START_DAMAGED = 18,
        REGULAR_ENEMIES_INCREASED_DAMAGE = 19,
        BOSSES_SPECIAL_MECHANICS = 20,
    };

    static constexpr int NUM_DEDORUZUR_LEVELS = 20;
    // The highest level a save can load, and the one AtMaxDedoruzurLevel looks for. The rules
    // numbered above it stay off while the level keeps within it.
    static constexpr int AVAILABLE_DEDORUZUR_LEVELS = 15;
    static constexpr int NUM_STONES_TO_ADD = 1;
    static constexpr int WEAK_STONE_DMG_REDUCTION = 0;
    static constexpr int WEAK_STONE_CRIT_REDUCTION = -1;
    // A share of 1, so 9%; below level 2 the query gives 0 instead.
    static constexpr float ELITE_BATTLE_CHANCE = 0.09f;
    static constexpr float DEFAULT_NAV_DAMAGE = 2;
    static constexpr float INCREASED_NAV_DAMAGE = 5;
    // Takes the place of the share passed to GetModifiedPostBattleHeal, from level 7.
    static constexpr float DEDORUZUR_POST_BATTLE_HEAL = 0.15f;
    static constexpr int DEFAULT_STARTING_GOLD = 15;
    // The gold amounts come in pairs, the usual one and the one from level 8: 50 and 40 for a
    // battle, 65 and 50 for a miniboss, 100 and 80 for a boss.
    static constexpr int DEFAULT_BATTLE_GOLD = 50;
    static constexpr int DEDORUZUR_BATTLE_GOLD = 40;
    static constexpr int DEFAULT_MINIBOSS_GOLD = 65;
    static constexpr int DEDORUZUR_MINIBOSS_GOLD = 50;
    static constexpr int DEFAULT_BOSS_GOLD = 100;
    static constexpr int DEDORUZUR_BOSS_GOLD = 80;

    static void Describe(Fields<DedoruzurManager>& fields);

    int AdditionalStarterStones() const;
    bool WeakStones() const;
    float GetUnknownMapEliteChance() const;
    bool FewerCritPegs() const;
    float GetModifiedMisnavigationDamage() const;
    bool FewerRefreshPegs() const;
    /// Minibosses follow the rule of ordinary enemies.
    bool EnemyShouldUseImprovedHealth(bool boss, bool miniboss = false) const;
    float GetModifiedPostBattleHeal(float usualShare) const;
    int GetStartingGold() const;
    int GetAvailableBattleGold(Relics::RelicRarity battleRarity) const;
    bool IncreasedRiggedDamage() const;
    bool ShouldAddCursedOrb() const;
    bool DecreasedBombDamage() const;
    bool LessHealingFromBosses() const;
    bool ShouldReduceMaxHP() const;
    bool EnemiesGetExtraReloadTurn() const;
    // An exact match. A loaded level can't be higher, since LoadDedoruzurData clamps it to this
    // value.
    bool AtMaxDedoruzurLevel() const { return currentDedoruzurLevel == AVAILABLE_DEDORUZUR_LEVELS; }

    void SetRunDedoruzurLevelAndClass(int level, Nubbin::ClassSystem::Class runClass);
    /// Records the won level in the profile, which the caller saves.
    void DedoruzurVictoryAchieved();
    /// Whether this run raised its class's record.
    bool DedoruzurVictoryThisRun() const { return _dedoruzurVictoryThisRun; }
    // Writes only the level and the class; whether the run raised the record isn't part of the
    // save.
    void SaveDedoruzurData() const;
    void LoadDedoruzurData();

    /// -1 and 0 switch on no rule.
    int currentDedoruzurLevel = -1;
    Nubbin::ClassSystem::Class currentClass = Nubbin::ClassSystem::Class::Nubbin;
    Ref<SceneObject> stonePrefab;
    Ref<SceneObject> dudOrb1Prefab;

private:
    // The comparison makes the rules add up: level 8 has rules 1 to 8 on and rule 9 off. At -1
    // even NONE is off.
    bool IsOn(DedoruzurLevels rule) const { return currentDedoruzurLevel >= static_cast<int>(rule); }

    // Set only when a win beats the stored best, and cleared by SetRunDedoruzurLevelAndClass.
    bool _dedoruzurVictoryThisRun = false;
};

}  // namespace Dedoruzur
