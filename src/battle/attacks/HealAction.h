#pragma once

#include "battle/attacks/Attack.h"

/// Turns the shot's damage into health for the player, and may pass what it healed on to the enemies as damage.
class HealAction : public Battle::Attacks::Attack {
public:
    static void Describe(Fields<HealAction>& fields);

    void Fire(Ref<Battle::Enemies::Enemy> target, const Battle::Attacks::ShotTally& shot) override;

    float damageTargetedEnemyMultiplier = 0;
    float damageAllEnemiesMultiplier = 0;

private:
    void OnLoaded() override;
    void DamageEnemies(float healed) const;
};
