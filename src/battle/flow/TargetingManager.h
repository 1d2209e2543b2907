#pragma once

#include "battle/attacks/TargetingType.h"
#include "platform/scene/Component.h"

class EnemyManager;
namespace Battle::Enemies {
class Enemy;
}
namespace Relics {
class RelicManager;
}

namespace Battle {

/// Keeps the enemy at which the next attack is aimed: the player's pick, or else the nearest.
class TargetingManager : public Component {
public:
    /// Asks for damage to the current target, outside the attack.
    static inline Event<float> OnDamageTargetedEnemy;

    void Initialize(Ref<EnemyManager> enemyManager, Ref<Relics::RelicManager> relicManager, Vec2 playerPosition);
    void SetTargetingStatus(bool canTarget, TargetingType targetingType);

    Ref<Enemies::Enemy> currentTarget() const { return _target; }
    /// `force` also works while the player may not choose. A locked target refuses either way.
    void SetEnemyAsTarget(Ref<Enemies::Enemy> enemy, bool force);
    void AttemptSetEnemyAsTarget(Ref<Enemies::Enemy> enemy) { SetEnemyAsTarget(enemy, false); }
    void ClearTarget();
    void AutoSelect();
    void RemoveDeadEnemyFromTargets(Ref<Enemies::Enemy> enemy);

    Ref<Enemies::Enemy> GetClosestEnemy() const;
    /// Cycles through the enemies by x, wrapping around; in one column, downwards when going right.
    Ref<Enemies::Enemy> GetNextEnemy(Ref<Enemies::Enemy> target, bool toTheRight) const;

    /// False when there is nobody to hurt.
    bool AttemptDamageTargetedEnemy(float damage);

private:
    void OnActivated() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    void Cycle(bool toTheRight);
    bool HasLivingTarget() const;
    void ExternalDamageTargetedRequest(float damage) { AttemptDamageTargetedEnemy(damage); }
    void StopTargetingOnFire() { _canTarget = false; }
    void HandlePegActivated();
    void HandlePlayerHealed(float amount);

    bool _canTarget = false;
    Ref<Enemies::Enemy> _target;
    Vec2 _playerPosition{0, 0};
    TargetingType _targetingType = TargetingType::SINGLE;
    Ref<EnemyManager> _enemyManager;
    Ref<Relics::RelicManager> _relicManager;
};

}  // namespace Battle
