#pragma once

#include "battle/attacks/AttackContext.h"
#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

// Components on an orb that its damage formula consults.

namespace Battle::Attacks::DamageModifiers {

/// Adds to the damage of every peg hit.
class AttackBaseDamageModifier : public Component {
public:
    /// Asked with a crit count of 0 for the regular damage, and of 1 for the critical damage.
    virtual float GetDamageMod(const AttackContext& context, int critCount) const = 0;
};

/// Grows with the bombs that have exploded in this battle.
class AddDamageForDetonatedBombs : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddDamageForDetonatedBombs>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    int damagePerRegularBomb = 1;
    int damagePerRiggedBomb = 1;

private:
    void OnLoaded() override;
};

/// Grows with the stones in the deck.
class AddDamageForStonesInDeck : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddDamageForStonesInDeck>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    int damagePerStone = 1;
    int critPerStone = 2;
    bool includeBoulder = false;
    bool includeObelisk = false;

private:
    void OnLoaded() override;
};

/// Pays back the last hit that the player took; on a crit, the last two.
class AddDamageFromDamageReceived : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddDamageFromDamageReceived>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    float multiplier = 1;

private:
    void OnLoaded() override;
};

/// Grows with the health that the player lacks.
class AddDamageRelativeToMissingHealth : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddDamageRelativeToMissingHealth>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    float regularHitMultiplier = 0.05f;
    float critHitMultiplier = 0.1f;
};

/// Grows each time the player loses health by their own doing.
class AddDamageWhenSelfDamaged : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddDamageWhenSelfDamaged>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    int normalDamageBonus = 1;
    int critDamageBonus = 2;

private:
    void OnLoaded() override;
};

/// Grows with one of the player's statuses.
class AddStatusEffectStrengthToDamage : public AttackBaseDamageModifier {
public:
    static void Describe(Fields<AddStatusEffectStrengthToDamage>& fields);
    float GetDamageMod(const AttackContext& context, int critCount) const override;

    int damagePerStack = 1;
    int critPerStack = 2;
    /// How much of the status makes one stack.
    int stackDivisor = 1;
    StatusEffects::StatusEffectType effectToConsume = StatusEffects::StatusEffectType::None;

private:
    void OnLoaded() override;
};

/// Adds once to the whole attack. Only an orb's first one counts.
class AttackFlatDamageModifier : public Component {
public:
    virtual float GetFlatDamageMod() const { return 0; }
};

/// Adds to the attack for each point of one of the player's statuses.
class AddFlatDamageBonusPerStatusEffectStackOnPlayer : public AttackFlatDamageModifier {
public:
    static void Describe(Fields<AddFlatDamageBonusPerStatusEffectStackOnPlayer>& fields);
    float GetFlatDamageMod() const override;

    StatusEffects::StatusEffectType effect = StatusEffects::StatusEffectType::None;
    int damagePerStatusEffectStack = 1;

private:
    void OnLoaded() override;
};

/// Makes the player's Strength, Finesse or Balance count for more.
class StatusEffectDamageBooster : public Component {
public:
    static void Describe(Fields<StatusEffectDamageBooster>& fields);

    StatusEffects::StatusEffectType typeToBoost = StatusEffects::StatusEffectType::None;
    float multiplier = 2;
};

/// No enemy takes less than the full damage from this orb.
class IgnoreNegativeDamageMods : public Component {};

/// Rigged bombs hurt the player less while this orb is in play.
class ReduceRiggedDamageThisTurn : public Component {
public:
    static void Describe(Fields<ReduceRiggedDamageThisTurn>& fields);

    int reductionAmount = 2;

private:
    void OnLoaded() override;
};

}  // namespace Battle::Attacks::DamageModifiers
