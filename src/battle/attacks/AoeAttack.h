#pragma once

#include "battle/attacks/TargetedAttack.h"

namespace Battle::Attacks {

/// A spell that also splashes the enemies next to its target.
class AoeAttack : public TargetedAttack {
public:
    enum class AoeType { SIDE = 0, BEHIND = 1 };

    static void Describe(Fields<AoeAttack>& fields);

    AoeType aoeType = AoeType::SIDE;
    /// The rows splashed besides the ground row, as bits of `EnemyManager::SlotType`: 1 flying, 2 stationary.
    int slotTypes = 3;

private:
    void PlaceSpell(SceneObject& spell) const override;
    void HitEnemies() override;
};

}  // namespace Battle::Attacks
