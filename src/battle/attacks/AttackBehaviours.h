#pragma once

#include "battle/attacks/AttackHooks.h"
#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

// What an orb's attack does besides its damage.

namespace Battle::Attacks::AttackBehaviours {

/// Sends the shot in from behind the enemies.
class ReverseAttack : public Component {
public:
    static constexpr float RIGHT_FIRING_X_OFFSET = 25;

    static void Describe(Fields<ReverseAttack>& fields);

    bool onlyOnCrit = true;
};

/// Gives each enemy hit one point of a status picked by chance.
class AddRandomStatusEffectOnHit : public Component, public IAffectEnemyOnHit {
public:
    static void Describe(Fields<AddRandomStatusEffectOnHit>& fields);
    void AffectEnemy(Ref<Enemies::Enemy> enemy, Ref<Relics::RelicManager> relicManager) override;

    std::vector<StatusEffects::StatusEffectType> potentialEffects{StatusEffects::StatusEffectType::Thorned,
                                                                  StatusEffects::StatusEffectType::Poison,
                                                                  StatusEffects::StatusEffectType::Blind};
};

/// Gives each enemy hit a status.
class AddStatusEffectOnHit : public Component, public IAffectEnemyOnHit {
public:
    static void Describe(Fields<AddStatusEffectOnHit>& fields);
    void AffectEnemy(Ref<Enemies::Enemy> enemy, Ref<Relics::RelicManager> relicManager) override;

    StatusEffects::StatusEffectType type = StatusEffects::StatusEffectType::None;
    int intensity = 0;
};

/// Raises every status of each enemy hit.
class IncreaseEnemyDebuffsOnHit : public Component, public IAffectEnemyOnHit {
public:
    static void Describe(Fields<IncreaseEnemyDebuffsOnHit>& fields);
    void AffectEnemy(Ref<Enemies::Enemy> enemy, Ref<Relics::RelicManager> relicManager) override;

    int DebuffIncreaseAmt = 1;
};

/// Multiplies one status of each enemy hit.
class MultiplyEnemyStatusEffectOnHit : public Component, public IAffectEnemyOnHit {
public:
    static void Describe(Fields<MultiplyEnemyStatusEffectOnHit>& fields);
    void AffectEnemy(Ref<Enemies::Enemy> enemy, Ref<Relics::RelicManager> relicManager) override;

    StatusEffects::StatusEffectType type = StatusEffects::StatusEffectType::None;
    int multiplier = 2;
};

/// Uses up one of the player's statuses.
class ConsumeStatusEffectOnAttack : public Component, public Interfaces::PostAttackOperation {
public:
    static void Describe(Fields<ConsumeStatusEffectOnAttack>& fields);
    void HandleAttackFinished(Ref<StatusEffects::PlayerStatusEffectController> playerStatuses) override;

    StatusEffects::StatusEffectType effect = StatusEffects::StatusEffectType::None;
};

/// Gives the player statuses.
class GrantStatusAfterAttack : public Component, public Interfaces::PostAttackOperation {
public:
    static void Describe(Fields<GrantStatusAfterAttack>& fields);
    void HandleAttackFinished(Ref<StatusEffects::PlayerStatusEffectController> playerStatuses) override;

    std::vector<StatusEffects::StatusEffect> effects;
};

}  // namespace Battle::Attacks::AttackBehaviours

namespace Battle::Attacks {

/// Gives every enemy on the stage statuses.
class GrantStatusToEnemiesAfterAttack : public Component, public Interfaces::PostAttackOperation {
public:
    static void Describe(Fields<GrantStatusToEnemiesAfterAttack>& fields);
    void HandleAttackFinished(Ref<StatusEffects::PlayerStatusEffectController> playerStatuses) override;

    std::vector<StatusEffects::StatusEffect> effects;
};

}  // namespace Battle::Attacks
