#pragma once

#include "battle/attacks/ProjectileAttack.h"

// Projectile attacks with a twist.

namespace Battle {

/// Roots the enemies it hits in thorns, which hurt whoever bumps into them.
class ThornAttack : public Attacks::ProjectileAttack {
public:
    static void Describe(Fields<ThornAttack>& fields);
    std::vector<StatusEffects::StatusEffect> GetStatusEffects() const override;

    int ThornIntensity = 1;
    int ThornDamage = 10;

private:
    void OnEnemyHit(Ref<Enemies::Enemy> enemy, Ref<Attacks::ShotBehavior> shot, bool attackFinished) override;
};

}  // namespace Battle

namespace Battle::Attacks {

/// Blinds the enemies it hits.
class BlindAttack : public ProjectileAttack {
public:
    static void Describe(Fields<BlindAttack>& fields);
    std::vector<StatusEffects::StatusEffect> GetStatusEffects() const override;

    int BlindIntensity = 1;
};

/// Poisons the enemies it hits.
class PoisonAttack : public ProjectileAttack {
public:
    static void Describe(Fields<PoisonAttack>& fields);
    std::vector<StatusEffects::StatusEffect> GetStatusEffects() const override;

    int PoisonIntensity = 5;

private:
    void OnLoaded() override;
};

/// Repeats a share of the attack before it.
class EchoAttack : public ProjectileAttack {
public:
    static void Describe(Fields<EchoAttack>& fields);
    float GetDamage(const ShotTally& shot, bool displayNegative = false) const override;
    void UpdateBattleParameters() override;
    void ClearBattleParameters() override;

    float prevAttackDmgMod = 0.5f;

private:
    float Echo() const;
};

/// Gives the player a status for the pegs hit, with or without a shot.
class ApplyStatusEffectPerPegOnSelf : public ProjectileAttack {
public:
    static void Describe(Fields<ApplyStatusEffectPerPegOnSelf>& fields);
    void Fire(Ref<Enemies::Enemy> target, const ShotTally& shot) override;

    StatusEffects::StatusEffectType effectToApply = StatusEffects::StatusEffectType::None;
    float pegCountPerStack = 8;
    bool shouldAlsoShoot = false;

private:
    void OnLoaded() override;
};

}  // namespace Battle::Attacks
