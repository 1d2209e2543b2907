/*
 * Places an area spell and hits the enemies around the chosen target. The roster picks who stands
 * within reach, and the base class does the striking.
 */
#include "battle/attacks/AoeAttack.h"

#include "battle/attacks/AttackManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "platform/content/Fields.h"

namespace Battle::Attacks {

namespace {
constexpr int SPLASH_SLOTS = 1;
}

void AoeAttack::Describe(Fields<AoeAttack>& fields) {
    fields.Base<TargetedAttack>().Add("aoeType", &AoeAttack::aoeType).Add("slotTypes", &AoeAttack::slotTypes);
}
REGISTER_TYPE(AoeAttack);

void AoeAttack::PlaceSpell(SceneObject& spell) const {
    // The fallback argument is evaluated even when a target area exists, so `_target` must be set
    // either way.
    spell.SetPosition(TargetArea().value_or(_target->Object().Position()));
}

void AoeAttack::HitEnemies() {
    const auto roster = _context.attackManager->enemyManager();
    const auto rows = static_cast<EnemyManager::SlotType>(slotTypes);
    for (const auto& enemy : roster->GetSplashRangeEnemies(_target, SPLASH_SLOTS, aoeType, rows)) {
        // Damage goes before statuses and the wait.
        Strike(enemy);
        FinishHit(enemy);
    }
}

}  // namespace Battle::Attacks
