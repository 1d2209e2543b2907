#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

namespace Battle::Enemies::Attacks {

/// What an enemy throws at the player. The enemy deals its damage once it has landed.
class Projectile : public Component {
public:
    static void Describe(Fields<Projectile>& fields);

    virtual void Fire(Vec3 target, Vec3 projectileStartOffset);
    bool HasHitDestination() const { return _hasHitDestination; }
    void CheckForStatusScaling(int numTurns);

    float damage = 0;
    bool applyEnemyColour = false;
    std::vector<Battle::StatusEffects::StatusEffect> appliedStatusEffects;
    /// What each status gains for every attack turn that the enemy has had.
    float statusEffectScaleByTurn = 0;

protected:
    /// Flies along x at an even pace, and lands when the time is up.
    void FlyAcross(float targetX, float seconds);

private:
    void Land();

    bool _hasHitDestination = true;
};

/// Flies level, and may spin.
class StraightProjectile : public Projectile {
public:
    static void Describe(Fields<StraightProjectile>& fields);

    void Fire(Vec3 target, Vec3 projectileStartOffset) override;

    float Speed = 1;
    Vec3 FiringOffset{-1, 0.5f, 0};
    float rotateForce = -1;

protected:
    /// Gives the seconds of the flight.
    float Launch(Vec3 target, Vec3 projectileStartOffset);
};

/// Points at the player and flies straight there.
class AimedProjectile : public StraightProjectile {
public:
    void Fire(Vec3 target, Vec3 projectileStartOffset) override;
};

/// Is lobbed.
class ArcingProjectile : public Projectile {
public:
    static void Describe(Fields<ArcingProjectile>& fields);

    void Fire(Vec3 target, Vec3 projectileStartOffset) override;

    float ArcHeight = 0;
    float Speed = 0;
    float MinFlightTime = 0.5f;
    float MaxFlightTime = 1;
};

}  // namespace Battle::Enemies::Attacks

namespace Battle {

/// Hurts every enemy that it touches.
class DamagesEnemyOnTrigger : public Component {
public:
    static void Describe(Fields<DamagesEnemyOnTrigger>& fields);

    float Damage() const;

private:
    /// Below 0: the damage of the projectile on this object, times `_damageMod`.
    float _damage = -1;
    float _damageMod = 2;
};

}  // namespace Battle
