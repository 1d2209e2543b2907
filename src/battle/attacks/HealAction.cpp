/*
 * Heals the player by the shot's damage and can send a share of the healing to the targeted enemy
 * or to all enemies. No projectile is involved, so Fire ends the attack itself after a pause,
 * whether or not anything was healed.
 */
#include "battle/attacks/HealAction.h"

#include "battle/enemies/Enemy.h"
#include "battle/flow/TargetingManager.h"
#include "board/orbs/OrbParameters.h"
#include "platform/content/Fields.h"
#include "run/health/PlayerHealthController.h"

void HealAction::Describe(Fields<HealAction>& fields) {
    fields.Base<Attack>()
        .Add("damageTargetedEnemyMultiplier", &HealAction::damageTargetedEnemyMultiplier)
        .Add("damageAllEnemiesMultiplier", &HealAction::damageAllEnemiesMultiplier);
}
REGISTER_TYPE(HealAction);

void HealAction::OnLoaded() {
    SetOrbParameter(*this, "HEAL_DAMAGE_TARGETED", damageTargetedEnemyMultiplier);
    SetOrbParameter(*this, "HEAL_DAMAGE_ALL", damageAllEnemiesMultiplier);
}

void HealAction::Fire(Ref<Battle::Enemies::Enemy>, const Battle::Attacks::ShotTally& shot) {
    // The enemies' share is based on what Heal returns, not on the damage passed in.
    const float healed = _context.playerHealthController->Heal(GetDamage(shot));
    if (healed > 0) DamageEnemies(healed);
    Run(EndAfterPause());
}

void HealAction::DamageEnemies(float healed) const {
    // The targeted multiplier wins if both are set. A result of 6 with a multiplier of 0.5 sends
    // 3.
    if (damageTargetedEnemyMultiplier > 0) {
        Battle::TargetingManager::OnDamageTargetedEnemy(healed * damageTargetedEnemyMultiplier);
    } else if (damageAllEnemiesMultiplier > 0) {
        Battle::Enemies::Enemy::OnAllEnemiesDamaged(healed * damageAllEnemiesMultiplier);
    }
}
