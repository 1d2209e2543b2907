#pragma once

#include "battle/enemies/BarricadeEnemy.h"
#include "battle/enemies/WalkEnemy.h"

/// A walker behind a shield that has health of its own and holds no slot.
class ShieldEnemy : public Battle::Enemies::WalkEnemy {
public:
    static void Describe(Fields<ShieldEnemy>& fields);

    void Initialize(Ref<Battle::Enemies::StatusEffectData> statusEffectData, Ref<EnemyManager> enemyManager,
                    Ref<Relics::RelicManager> relicManager) override;
    Ref<BarricadeEnemy> shield() const { return _shield; }

private:
    Ref<BarricadeEnemy> _shield;
};
