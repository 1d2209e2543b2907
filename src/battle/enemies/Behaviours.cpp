/*
 * Gives enemies small extra rules, one to a component. Those that act here do so on their first
 * run, through a listener set up on activation, or in a method that others call; the rest just
 * register themselves and their values. The timers for buffing and healing share CountTurn, which
 * both tests the interval and counts the turn, so asking is not free of effects.
 */
#include "battle/enemies/Behaviours.h"

#include "battle/enemies/Enemy.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/pegs/Peg.h"
#include "platform/tween/Tweens.h"

namespace Battle::Enemies {

REGISTER_TYPE(TriggerStatusEffectsOnExtraTurn);

void TriggerStatusEffectsOnExtraTurn::DoExtraTurnBehavior(Ref<Enemy> enemy) { enemy->ResolveStatusEffects(); }

void SpawnEnemyOnDeath::Describe(Fields<SpawnEnemyOnDeath>& fields) {
    fields.Add("enemyPrefabToSpawn", &SpawnEnemyOnDeath::enemyPrefabToSpawn);
}
REGISTER_TYPE(SpawnEnemyOnDeath);

}  // namespace Battle::Enemies

namespace Battle::Enemies::Behaviours {
namespace {

/// Counts one turn; true, and counting anew, once the interval has passed.
template <class Number>
bool CountTurn(Number& turnsSince, Number interval) {
    // The test comes before the count, so an interval of 1 is due on every second call: a count of
    // 0 gives false and becomes 1, then 1 gives true and returns to 0. An interval of 0 is due on
    // each call. The count starts anew even if the caller then makes no use of the turn.
    const bool isDue = turnsSince >= interval;
    turnsSince = isDue ? 0 : turnsSince + 1;
    return isDue;
}

}  // namespace

void BuffAlliesBehaviour::Describe(Fields<BuffAlliesBehaviour>& fields) {
    fields.Add("buffAmount", &BuffAlliesBehaviour::buffAmount)
        .Add("numAlliesRequired", &BuffAlliesBehaviour::numAlliesRequired)
        .Add("buffInterval", &BuffAlliesBehaviour::buffInterval)
        .Add("turnsSinceBuff", &BuffAlliesBehaviour::turnsSinceBuff)
        .Add("animOverride", &BuffAlliesBehaviour::animOverride);
}
REGISTER_TYPE(BuffAlliesBehaviour);

bool BuffAlliesBehaviour::CheckForBuff() { return CountTurn(turnsSinceBuff, buffInterval); }

void HealAlliesBehaviour::Describe(Fields<HealAlliesBehaviour>& fields) {
    fields.Add("healAmount", &HealAlliesBehaviour::healAmount)
        .Add("damageBuffHealMod", &HealAlliesBehaviour::damageBuffHealMod)
        .Add("numDamagedAlliesRequired", &HealAlliesBehaviour::numDamagedAlliesRequired)
        .Add("healInterval", &HealAlliesBehaviour::healInterval)
        .Add("turnsSinceHeal", &HealAlliesBehaviour::turnsSinceHeal);
}
REGISTER_TYPE(HealAlliesBehaviour);

// This count is a float: an interval of 1.5 is due when the count stands at 2, on the third call
// from 0.
bool HealAlliesBehaviour::CheckForHeal() { return CountTurn(turnsSinceHeal, healInterval); }

void BuffAlliesOnDeath::Describe(Fields<BuffAlliesOnDeath>& fields) {
    fields.Add("buffAmount", &BuffAlliesOnDeath::buffAmount);
}
REGISTER_TYPE(BuffAlliesOnDeath);

void EnemyReflectProjectile::Describe(Fields<EnemyReflectProjectile>& fields) {
    fields.Add("reflectPercent", &EnemyReflectProjectile::reflectPercent)
        .Add("reflectIncrease", &EnemyReflectProjectile::reflectIncrease);
}
REGISTER_TYPE(EnemyReflectProjectile);

void EnemyReflectProjectile::OnFirstRun() {
    // The percentage travels as the intensity of the status, and Enemy::OnTriggerEntered turns an
    // intensity of 10 into a tenth of the shot's damage.
    Get<Enemy>()->ApplyStatusEffect({StatusEffectType::Reflect, reflectPercent});
}

void EnemyTakesDamageOnPegActivated::Describe(Fields<EnemyTakesDamageOnPegActivated>& fields) {
    fields.Add("damage", &EnemyTakesDamageOnPegActivated::damage);
}
REGISTER_TYPE(EnemyTakesDamageOnPegActivated);

void EnemyTakesDamageOnPegActivated::OnActivated() {
    // Each activated peg is a separate call to Damage, so ten pegs make ten small hits and not one
    // large one.
    Listen(Peg::OnPegActivated, [this] { Get<Enemy>()->Damage(damage, false); });
}

void LimitDamageTaken::Describe(Fields<LimitDamageTaken>& fields) {
    fields.Add("damageLimit", &LimitDamageTaken::damageLimit);
}
REGISTER_TYPE(LimitDamageTaken);

}  // namespace Battle::Enemies::Behaviours

namespace Battle::Enemies::StatusEffects {

void AddPlayerStatusOnEnemyStart::Describe(Fields<AddPlayerStatusOnEnemyStart>& fields) {
    fields.Add("statusEffectsToAdd", &AddPlayerStatusOnEnemyStart::statusEffectsToAdd);
}
REGISTER_TYPE(AddPlayerStatusOnEnemyStart);

void AddPlayerStatusOnEnemyStart::OnFirstRun() {
    Battle::StatusEffects::PlayerStatusEffectController::OnStatusEffectsAdded(statusEffectsToAdd);
}

REGISTER_TYPE(MeleeAttackImmuneToBlind);

}  // namespace Battle::Enemies::StatusEffects

namespace Battle::EnemyBehaviours {

REGISTER_TYPE(DelayShotByEnemyCount);

void DelayShotByEnemyCount::OnFirstRun() {
    // The counter is shared by all instances. OnCreated sets it to 0 and each first run takes the
    // next number, so three enemies that arrive together pass 0, 1 and 2. This depends on all of
    // them being created before the first of them runs; a creation in between would start the
    // numbers over.
    if (const auto enemy = Get<Enemies::Enemy>()) enemy->IncrementAttackCharge(_currentDelay++);
}

void EnemyAddStrengthOnBombDetonate::Describe(Fields<EnemyAddStrengthOnBombDetonate>& fields) {
    fields.Add("onlyRigged", &EnemyAddStrengthOnBombDetonate::onlyRigged);
}
REGISTER_TYPE(EnemyAddStrengthOnBombDetonate);

void EnemyAddStrengthOnBombDetonate::HandleBombHit(bool rigged) {
    if (rigged || !onlyRigged) Get<Enemies::Enemy>()->AddDamageBuff(1);
}

void SinMoveTween::Describe(Fields<SinMoveTween>& fields) {
    fields.Add("moveHeight", &SinMoveTween::moveHeight).Add("topToBottomDuration", &SinMoveTween::topToBottomDuration);
}
REGISTER_TYPE(SinMoveTween);

void SinMoveTween::OnFirstRun() {
    // The placed height is the middle of the swing: a local y of 3 with a moveHeight of 2 moves
    // between 4 and 2. The motion begins at the top and keeps a constant speed between the turns.
    const float top = Object().LocalPosition().y + moveHeight / 2;
    Tweens::MoveLocalY(Object(), top - moveHeight, topToBottomDuration)
        ->From(top)
        ->Eased(Ease::Linear)
        ->Looped(Tween::FOREVER, Loop::YOYO);
}

// The tween loops forever and has no end of its own, so it has to be stopped here.
void SinMoveTween::OnDeactivated() { Tweens::Stop(Object()); }

}  // namespace Battle::EnemyBehaviours
