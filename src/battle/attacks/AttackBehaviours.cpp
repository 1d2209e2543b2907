/*
 * Supplies the side effects that an orb gets by carrying extra components, so that no attack
 * subclass is needed for them. The on-hit ones are run by `Attack::AffectEnemy`, one after the
 * other, for the enemy it is given. The post-attack ones share a single hook, which hands them the
 * player's statuses. Their settings are plain fields registered by name in `Describe`, and
 * `ReverseAttack` is nothing but such a setting.
 */
#include "battle/attacks/AttackBehaviours.h"

#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "platform/content/Fields.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "run/relics/RelicManager.h"

using Battle::Enemies::Enemy;
using Battle::StatusEffects::PlayerStatusEffectController;
using Relics::RelicManager;

namespace Battle::Attacks::AttackBehaviours {

void ReverseAttack::Describe(Fields<ReverseAttack>& fields) { fields.Add("onlyOnCrit", &ReverseAttack::onlyOnCrit); }
REGISTER_TYPE(ReverseAttack);

void AddRandomStatusEffectOnHit::Describe(Fields<AddRandomStatusEffectOnHit>& fields) {
    fields.Add("potentialEffects", &AddRandomStatusEffectOnHit::potentialEffects);
}
REGISTER_TYPE(AddRandomStatusEffectOnHit);

void AddRandomStatusEffectOnHit::AffectEnemy(Ref<Enemy> enemy, Ref<RelicManager> relicManager) {
    // The relic is told of the use on each hit, but the result is ignored: the status is applied
    // either way.
    relicManager->AttemptUseRelic(Relics::RelicEffect::RANDOM_STATUS_EFFECT_ON_HIT);
    // The pick is made anew for each enemy, so one spell can leave different statuses on its
    // targets.
    enemy->ApplyStatusEffect({Random::Pick(potentialEffects), 1}, true);
}

void AddStatusEffectOnHit::Describe(Fields<AddStatusEffectOnHit>& fields) {
    fields.Add("type", &AddStatusEffectOnHit::type).Add("intensity", &AddStatusEffectOnHit::intensity);
}
REGISTER_TYPE(AddStatusEffectOnHit);

void AddStatusEffectOnHit::AffectEnemy(Ref<Enemy> enemy, Ref<RelicManager>) {
    enemy->ApplyStatusEffect({type, intensity}, true);
}

void IncreaseEnemyDebuffsOnHit::Describe(Fields<IncreaseEnemyDebuffsOnHit>& fields) {
    fields.Add("DebuffIncreaseAmt", &IncreaseEnemyDebuffsOnHit::DebuffIncreaseAmt);
}
REGISTER_TYPE(IncreaseEnemyDebuffsOnHit);

void IncreaseEnemyDebuffsOnHit::AffectEnemy(Ref<Enemy> enemy, Ref<RelicManager>) {
    // Only the amount is passed; which statuses it raises is up to the enemy.
    enemy->IncrementAllStatusEffects(DebuffIncreaseAmt);
}

void MultiplyEnemyStatusEffectOnHit::Describe(Fields<MultiplyEnemyStatusEffectOnHit>& fields) {
    fields.Add("type", &MultiplyEnemyStatusEffectOnHit::type)
        .Add("multiplier", &MultiplyEnemyStatusEffectOnHit::multiplier);
}
REGISTER_TYPE(MultiplyEnemyStatusEffectOnHit);

void MultiplyEnemyStatusEffectOnHit::AffectEnemy(Ref<Enemy> enemy, Ref<RelicManager>) {
    // Behaviours run in turn, so a status added by an earlier component can already be there to
    // multiply, while one added later is not.
    enemy->IncrementStatusEffectMultiplier(type, multiplier);
}

void ConsumeStatusEffectOnAttack::Describe(Fields<ConsumeStatusEffectOnAttack>& fields) {
    fields.Add("effect", &ConsumeStatusEffectOnAttack::effect);
}
REGISTER_TYPE(ConsumeStatusEffectOnAttack);

void ConsumeStatusEffectOnAttack::HandleAttackFinished(Ref<PlayerStatusEffectController> playerStatuses) {
    // An intensity of 0 stands for a status that is used up, so the strength it had does not
    // matter here.
    playerStatuses->UpdateStatusEffect({effect, 0});
}

void GrantStatusAfterAttack::Describe(Fields<GrantStatusAfterAttack>& fields) {
    fields.Add("effects", &GrantStatusAfterAttack::effects);
}
REGISTER_TYPE(GrantStatusAfterAttack);

void GrantStatusAfterAttack::HandleAttackFinished(Ref<PlayerStatusEffectController> playerStatuses) {
    playerStatuses->ApplyStatusEffects(effects);
}

}  // namespace Battle::Attacks::AttackBehaviours

namespace Battle::Attacks {

void GrantStatusToEnemiesAfterAttack::Describe(Fields<GrantStatusToEnemiesAfterAttack>& fields) {
    fields.Add("effects", &GrantStatusToEnemiesAfterAttack::effects);
}
REGISTER_TYPE(GrantStatusToEnemiesAfterAttack);

void GrantStatusToEnemiesAfterAttack::HandleAttackFinished(Ref<PlayerStatusEffectController>) {
    // The hook brings only the player's statuses, so the enemies have to be looked up in the
    // scene. Where there is no roster, nothing happens.
    const auto roster = Scenes::Find<EnemyManager>();
    if (!roster) return;
    // The loop runs over a copy, so it stays valid even if a status removes an enemy from the
    // roster.
    for (const auto& enemy : std::vector(roster->Enemies)) {
        for (const auto& effect : effects) enemy->ApplyStatusEffect(effect, true);
    }
}

}  // namespace Battle::Attacks
