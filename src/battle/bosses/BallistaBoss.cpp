/*
 * Plays a ranged attack as a relay of three crew animators before the engine itself fires, and
 * lets the crew die with the boss. Each knight has an Animator of its own, so the boss has to
 * trigger them one by one.
 */
#include "battle/bosses/BallistaBoss.h"

#include "battle/flow/Emoter.h"
#include "platform/animation/Animator.h"

namespace Battle::Enemies {

void BallistaBoss::Describe(Fields<BallistaBoss>& fields) {
    fields.Base<StationaryEnemy>()
        .Add("FloorKnight", &BallistaBoss::FloorKnight)
        .Add("ArcherKnight", &BallistaBoss::ArcherKnight)
        .Add("LadderKnight", &BallistaBoss::LadderKnight)
        .Add("_minionKnightAttackDelay", &BallistaBoss::_minionKnightAttackDelay)
        .Add("_delayBetweenShoutAndFire", &BallistaBoss::_delayBetweenShoutAndFire)
        .Add("_minionKnightEmoteTime", &BallistaBoss::_minionKnightEmoteTime);
}
REGISTER_TYPE(BallistaBoss);

void BallistaBoss::OnActivated() {
    StationaryEnemy::OnActivated();
    Listen(OnEnemyDamaged, &BallistaBoss::HandleEnemyDamaged);
}

Routine BallistaBoss::RangedAttack(Vec3 targetPos, float, Ref<SceneObject>, std::string) {
    CurrentlyActing = true;
    LadderKnight->Trigger("attack");
    co_await Seconds(_minionKnightAttackDelay);

    FloorKnight->Trigger("attack");
    FloorKnight->Get<Emoter>()->ShowEmote(Emoter::Emote::EXCLAMATION, _minionKnightEmoteTime);
    ArcherKnight->Trigger("attack");
    co_await Seconds(_delayBetweenShoutAndFire);

    // With the default delays this comes 0.75 seconds after the loader's start. CurrentlyActing is
    // cleared before the base routine runs, and of the caller's arguments only targetPos is passed
    // on.
    CurrentlyActing = false;
    co_await StationaryEnemy::RangedAttack(targetPos, OWN_DAMAGE, {}, "");
}

void BallistaBoss::HandleEnemyDamaged(Ref<Enemy> enemy, float) {
    // The event also brings hits on other enemies and hits that the boss survives; neither
    // concerns the crew.
    if (enemy != this || !IsDead()) return;
    for (const auto& knight : {LadderKnight, FloorKnight, ArcherKnight}) knight->Trigger(DEATH_ANIMATION_STATE);
}

}  // namespace Battle::Enemies
