#pragma once

#include "battle/attacks/Attack.h"

namespace Battle::Attacks {

class ShotBehavior;

/// Throws one shot from the player's character at the enemies. The orb ends with the shot's last hit.
class ProjectileAttack : public Attack {
public:
    static void Describe(Fields<ProjectileAttack>& fields);

    void Initialize(Vec2 playerPosition, const AttackContext& context) override;
    void Fire(Ref<Enemies::Enemy> target, const ShotTally& shot) override;

    /// What the shot in flight has left to deal.
    float shotDamage() const { return _hitDamage; }

protected:
    /// Without an enemy, the shot ended on nothing.
    virtual void OnEnemyHit(Ref<Enemies::Enemy> enemy, Ref<ShotBehavior> shot, bool attackFinished);

private:
    void OnDeactivated() override;

    Vec2 LaunchPoint(Ref<Enemies::Enemy> target, const ShotBehavior& shot, bool isCritical) const;
    /// Takes what the enemy absorbed off an overflowing shot; true when some damage is left.
    bool CarryOver(ShotBehavior& shot, float enemyHealth, float damageMod);
    void Finish();

    Ref<SceneObject> _shotPrefab;
    Ref<SceneObject> _criticalShotPrefab;
    Ref<ShotBehavior> _shot;
    float _hitDamage = 0;
    bool _checkForPostAttackOperations = false;
};

}  // namespace Battle::Attacks
