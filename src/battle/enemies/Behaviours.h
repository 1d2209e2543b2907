#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

// The small rules that an enemy may carry beside its `Enemy` component.

namespace Battle::Enemies {

class Enemy;

/// Something that happens before the shot of a walker that shoots on the move.
class IExtraTurnTrigger {
public:
    virtual ~IExtraTurnTrigger() = default;
    virtual void DoExtraTurnBehavior(Ref<Enemy> enemy) = 0;
};

/// The enemy's statuses act and tick once more.
class TriggerStatusEffectsOnExtraTurn : public Component, public IExtraTurnTrigger {
public:
    void DoExtraTurnBehavior(Ref<Enemy> enemy) override;
};

/// The enemy leaves another in the stationary slot of the column where it dies.
class SpawnEnemyOnDeath : public Component {
public:
    static void Describe(Fields<SpawnEnemyOnDeath>& fields);

    Ref<SceneObject> enemyPrefabToSpawn;
};

}  // namespace Battle::Enemies

namespace Battle::Enemies::Behaviours {

/// Now and then the enemy strengthens everyone instead of shooting.
class BuffAlliesBehaviour : public Component {
public:
    static void Describe(Fields<BuffAlliesBehaviour>& fields);

    /// Counts a ranged turn; true when the interval is over.
    bool CheckForBuff();

    int buffAmount = 1;
    /// There must be more enemies than this, the buffer included.
    int numAlliesRequired = 2;
    int buffInterval = 1;
    int turnsSinceBuff = 0;
    std::string animOverride;
};

/// Now and then the enemy heals everyone instead of shooting.
class HealAlliesBehaviour : public Component {
public:
    static void Describe(Fields<HealAlliesBehaviour>& fields);

    /// Counts a ranged turn; true when the interval is over.
    bool CheckForHeal();

    float healAmount = 30;
    /// Healing for each point of the healer's Strength.
    float damageBuffHealMod = 5;
    /// More enemies than this must be hurt.
    float numDamagedAlliesRequired = 2;
    float healInterval = 1;
    float turnsSinceHeal = 0;
};

/// The enemy's death strengthens the rest.
class BuffAlliesOnDeath : public Component {
public:
    static void Describe(Fields<BuffAlliesOnDeath>& fields);

    /// 0 or less: by the Strength that it had.
    int buffAmount = -1;
};

/// The enemy throws a growing share of each shot back.
class EnemyReflectProjectile : public Component {
public:
    static void Describe(Fields<EnemyReflectProjectile>& fields);

    int reflectPercent = 10;
    int reflectIncrease = 2;

private:
    void OnFirstRun() override;
};

/// Every peg that is hit hurts the enemy.
class EnemyTakesDamageOnPegActivated : public Component {
public:
    static void Describe(Fields<EnemyTakesDamageOnPegActivated>& fields);

    float damage = 1;

private:
    void OnActivated() override;
};

/// No single hit on the enemy counts for more than the limit.
class LimitDamageTaken : public Component {
public:
    static void Describe(Fields<LimitDamageTaken>& fields);

    float damageLimit = 1;
};

}  // namespace Battle::Enemies::Behaviours

namespace Battle::Enemies::StatusEffects {

/// The enemy's arrival alone gives the player statuses.
class AddPlayerStatusOnEnemyStart : public Component {
public:
    static void Describe(Fields<AddPlayerStatusOnEnemyStart>& fields);

    std::vector<Battle::StatusEffects::StatusEffect> statusEffectsToAdd;

private:
    void OnFirstRun() override;
};

/// The enemy needs no eyes to land a melee attack.
class MeleeAttackImmuneToBlind : public Component {};

}  // namespace Battle::Enemies::StatusEffects

namespace Battle::EnemyBehaviours {

/// Something that an enemy does in place of its attack, when it can.
class AlternateEnemyAction : public Component {
public:
    virtual bool ConditionsMet() const = 0;
    virtual Routine TakeAction(Vec3 target) = 0;
};

/// Enemies that arrive together start their charges a turn apart.
class DelayShotByEnemyCount : public Component {
    void OnCreated() override { _currentDelay = 0; }
    void OnFirstRun() override;

    static inline int& _currentDelay = ClassWide(0);
};

/// Thrown bombs make the enemy stronger.
class EnemyAddStrengthOnBombDetonate : public Component {
public:
    static void Describe(Fields<EnemyAddStrengthOnBombDetonate>& fields);

    void HandleBombHit(bool rigged);

    bool onlyRigged = false;
};

/// The object floats up and down.
class SinMoveTween : public Component {
public:
    static void Describe(Fields<SinMoveTween>& fields);

    float moveHeight = 2;
    float topToBottomDuration = 1;

private:
    void OnFirstRun() override;
    void OnDeactivated() override;
};

}  // namespace Battle::EnemyBehaviours
