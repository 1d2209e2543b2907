#pragma once

#include "battle/attacks/Attack.h"

/// A spell: an effect appears at the target, and the damage falls when its animation reaches the hit.
class TargetedAttack : public Battle::Attacks::Attack {
public:
    static void Describe(Fields<TargetedAttack>& fields);

    void Fire(Ref<Battle::Enemies::Enemy> target, const Battle::Attacks::ShotTally& shot) override;

    /// The effect stands at the target's feet.
    bool verticalAttack = false;
    /// The effect stands on the ground and hits all who stand or fly there.
    bool targetColumn = false;
    bool targetColumnOnCrit = false;
    Vec3 offset{0, 0, 0};

protected:
    virtual void PlaceSpell(SceneObject& spell) const;
    virtual void HitEnemies();
    /// The spell's damage alone, without statuses and on-hit behaviours.
    void Strike(Ref<Battle::Enemies::Enemy> enemy) const;
    /// None for a target that has no area to aim at.
    std::optional<Vec2> TargetArea() const;

    Ref<Battle::Enemies::Enemy> _target;

private:
    void SpawnSpell(Ref<SceneObject> effect);
    void HandleSpellHit();
    void HandleSpellEnded();
    void DealHitDamageToEnemy(Ref<Battle::Enemies::Enemy> enemy);
    bool HasTarget() const;
    bool StrikesColumn() const { return targetColumn || (targetColumnOnCrit && _lastAttackCrit); }

    Ref<SceneObject> _thunderPrefab;
    Ref<SceneObject> _criticalThunderPrefab;
    float _hitDamage = 0;
    bool _lastAttackCrit = false;
};

/// A spell that grows with every peg hit earlier in the battle.
class MemoryAttack : public TargetedAttack {
public:
    static void Describe(Fields<MemoryAttack>& fields);

    float GetDamage(const Battle::Attacks::ShotTally& shot, bool displayNegative = false) const override;
    void UpdateBattleParameters() override;
    void ClearBattleParameters() override;

    float pegsThisBattleDamageMod = 0.25f;

private:
    float RememberedDamage() const;
};
