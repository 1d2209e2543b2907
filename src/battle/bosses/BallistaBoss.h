#pragma once

#include "battle/enemies/StationaryEnemy.h"

namespace Battle::Enemies {

/// A siege engine whose crew of three load, shout and fire.
class BallistaBoss : public StationaryEnemy {
public:
    static void Describe(Fields<BallistaBoss>& fields);

    Routine RangedAttack(Vec3 targetPos, float, Ref<SceneObject>, std::string) override;

    Ref<Animator> FloorKnight;
    Ref<Animator> ArcherKnight;
    Ref<Animator> LadderKnight;

private:
    void OnActivated() override;
    void HandleEnemyDamaged(Ref<Enemy> enemy, float damage);

    float _minionKnightAttackDelay = 0.5f;
    float _delayBetweenShoutAndFire = 0.25f;
    float _minionKnightEmoteTime = 0.25f;
};

}  // namespace Battle::Enemies
