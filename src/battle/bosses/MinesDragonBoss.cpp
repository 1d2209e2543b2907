/*
 * Runs a boss through a repeating cycle: breaths that draw the player in, one breath of fire, then
 * one bite. Attack picks the step from _dragonState, which moves on in Attack once the charge is
 * full, at the end of FireBreathAttack, and as soon as the bite has been started. The routine for
 * the fire deals no damage itself; that comes from the two tick methods, which the clips call.
 */
#include "battle/bosses/MinesDragonBoss.h"

#include "board/slots/SpecialSlotController.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "run/data/EnemyAttack.h"

namespace Battle::Enemies {
namespace {

constexpr float PULL_TIME = 0.65f;
constexpr float KNOCK_BACK_TIME = 0.8f;

}  // namespace

void MinesDragonBoss::Describe(Fields<MinesDragonBoss>& fields) {
    fields.Base<StationaryEnemy>()
        .Add("flameTickStatusEffects", &MinesDragonBoss::flameTickStatusEffects)
        .Add("flameEndStatusEffects", &MinesDragonBoss::flameEndStatusEffects)
        .Add("nubbinInhaleTarget", &MinesDragonBoss::nubbinInhaleTarget)
        .Method("FlameDamageTick", &MinesDragonBoss::FlameDamageTick)
        .Method("FinalFlameDamageTick", &MinesDragonBoss::FinalFlameDamageTick);
}
REGISTER_TYPE(MinesDragonBoss);

void MinesDragonBoss::OnFirstRun() {
    StationaryEnemy::OnFirstRun();
    _player = Scenes::FindWithTag("Player");
    _playerTargetPosition = nubbinInhaleTarget->Position().x;
}

void MinesDragonBoss::Attack(int, Vec3) {
    if (!CanAttack()) return;
    if (_dragonState == DragonState::Charging && AttackChargeLength > 0) {
        // The turn that finds the charge full does not return but falls through to the fire below.
        // If three breaths fill the charge, the fourth turn breathes fire.
        if (!IsCharged()) {
            Inhale();
            return;
        }
        SetCharge(0);
        _dragonState = DragonState::BreathFire;
    }

    if (_dragonState == DragonState::BreathFire) {
        Run(FireBreathAttack());
    } else if (_dragonState == DragonState::MeleeAttack) {
        Run(MeleeAttack());
        _dragonState = DragonState::Charging;
    }
}

void MinesDragonBoss::Inhale() {
    SetCharge(currentChargeTime + 1);
    // Attack comes here only with AttackChargeLength above 0, so this never divides by zero. A
    // length of 4 gives the shares 0.25, 0.5, 0.75 and 1, and the last one ends exactly on the
    // target x.
    const float share = static_cast<float>(currentChargeTime) / static_cast<float>(AttackChargeLength);
    Tweens::MoveX(_player, Math::Lerp(PlayerPosition().x, _playerTargetPosition, share), PULL_TIME);
    if (IsCharged()) {
        _anim->Trigger("charge_to_fire");
        SpecialSlotController::RemoveInhaleZoneRequest();
    } else {
        SpecialSlotController::PlaceInhaleZoneRequest();
    }
}

Routine MinesDragonBoss::FireBreathAttack() {
    CurrentlyActing = true;
    _anim->Trigger(_enemyAttack->RangedAttackAnimation);
    co_await AwaitWithinState(&_animationHasFinished);
    if (IsDead()) co_return;
    // Changed after the clip rather than at its start, so a breath that is cut short does not move
    // the cycle on to the bite.
    _dragonState = DragonState::MeleeAttack;
    EndAction(true);
}

void MinesDragonBoss::FlameDamageTick() {
    HitPlayer(DamagePerRangedAttack);
    AfflictPlayer(flameTickStatusEffects);
}

// The last tick is an ordinary tick too: it deals the same damage and gives both lists of
// statuses.
void MinesDragonBoss::FinalFlameDamageTick() {
    FlameDamageTick();
    AfflictPlayer(flameEndStatusEffects);
}

void MinesDragonBoss::MeleeAttackMadeContact() {
    StationaryEnemy::MeleeAttackMadeContact();
    Tweens::MoveX(_player, PlayerPosition().x, KNOCK_BACK_TIME);
}

}  // namespace Battle::Enemies
