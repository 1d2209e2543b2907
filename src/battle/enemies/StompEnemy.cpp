/*
 * Runs each move and attack as a chain of jumps. StartMove stores the target and the purpose and
 * triggers the clip; StartJumpDust starts the tween; JumpComplete waits for the landing clip and
 * then picks what follows by the purpose. A move ends there, while an attack hits the player and
 * starts a second jump home, and only that one ends the action.
 */
#include "battle/enemies/StompEnemy.h"

#include "battle/spawning/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "run/data/EnemyAttack.h"

namespace Battle::Enemies {

void StompEnemy::Describe(Fields<StompEnemy>& fields) {
    fields.Base<Enemy>()
        .Add("_dustEffectAnim", &StompEnemy::_dustEffectAnim)
        .Add("moveTime", &StompEnemy::moveTime)
        .Add("attackTime", &StompEnemy::attackTime)
        .Add("jumpForce", &StompEnemy::jumpForce)
        .Add("landingScreenshakeWeight", &StompEnemy::landingScreenshakeWeight)
        .Add("landingScreenshakeTime", &StompEnemy::landingScreenshakeTime)
        .Method("StartJumpDust", &StompEnemy::StartJumpDust)
        .Method("StartLandingDust", &StompEnemy::StartLandingDust);
}
REGISTER_TYPE(StompEnemy);

void StompEnemy::OnFirstRun() {
    Enemy::OnFirstRun();
    // Kept now, because the first jump detaches the dust and its local position then no longer
    // relates to the enemy.
    _dustEffectOffset = _dustEffectAnim->Object().LocalPosition();
}

void StompEnemy::OnDestroyed() {
    // Once detached, the dust is no child of this object and would outlive it.
    if (_dustEffectAnim) _dustEffectAnim->Object().Destroy();
}

bool StompEnemy::Move(Vec3 position, int) {
    if (!TryLeaveSlot()) return false;
    StartMove(position, StompState::JumpingToMove);
    return true;
}

void StompEnemy::Attack(int range, Vec3 targetPos) {
    if (TryLeaveSlot() && _enemyAttack->AttackRange >= range) Run(RangedAttack(targetPos, OWN_DAMAGE, {}, ""));
}

// The damage, object and name passed in are ignored: the hit uses DamagePerMeleeAttack. The way
// home comes from the slot and is stored before the jump.
Routine StompEnemy::RangedAttack(Vec3 targetPos, float, Ref<SceneObject>, std::string) {
    _returnToPos = enemyManager()->GetSpawnPointForGroundSlot(enemyManager()->GetSlotIndexForGroundEnemy(this));
    StartMove(targetPos, StompState::JumpingToAttack);
    co_return;
}

void StompEnemy::StartMove(Vec2 targetPos, StompState purpose) {
    CurrentlyActing = true;
    _targetPos = targetPos;
    _stompState = purpose;
    _hasTakenOff = false;
    _anim->Trigger("StartJump");
    Run(TakeOffAtTheLatest());
}

// Makes sure that the jump begins even if the wait ends without the clip's call; without it the
// enemy would stay in its action.
Routine StompEnemy::TakeOffAtTheLatest() {
    co_await AwaitClipEvent(&_hasTakenOff);
    StartJumpDust();
}

void StompEnemy::StartJumpDust() {
    // The clip and the fallback can both get here, and only the first of them starts the jump.
    if (std::exchange(_hasTakenOff, true)) return;
    // The dust stays where the jump began.
    _dustEffectAnim->Object().SetParent({});
    RaiseDust("Jump");
    JumpToLocation();
}

void StompEnemy::StartLandingDust() {
    RaiseDust("Land");
    if (_stompState == StompState::JumpingToMove && landingScreenshakeWeight > 0) {
        ShakeCamera({0, -landingScreenshakeWeight}, landingScreenshakeTime);
    }
}

void StompEnemy::RaiseDust(std::string_view trigger) {
    _dustEffectAnim->Object().SetPosition(Object().Position() + _dustEffectOffset);
    _dustEffectAnim->Trigger(trigger);
}

void StompEnemy::JumpToLocation() {
    // The jump home takes attackTime too, as only JumpingToMove uses moveTime.
    const float seconds = _stompState == StompState::JumpingToMove ? moveTime : attackTime;
    Tweens::Jump(Object(), Vec3(_targetPos, 0), jumpForce, 1, seconds)
        ->Eased(Ease::Linear)
        ->Then(this, &StompEnemy::JumpComplete)
        ->IfStopped(this, &StompEnemy::JumpComplete);
}

void StompEnemy::JumpComplete() {
    // A stopped tween may leave the enemy in mid-air, so it is put on the target.
    Object().SetPosition(Vec3(_targetPos, 0));
    _anim->Trigger("StartLand");
    Run(_stompState == StompState::JumpingToAttack ? WaitForLandingAndAttack() : WaitForLandingAndFinishMove());
}

Routine StompEnemy::AwaitLanding() {
    co_await AwaitClipEvent(&_animationHasFinished);
    // Cleared after use, so that the next landing waits for a new report.
    _animationHasFinished = false;
}

Routine StompEnemy::WaitForLandingAndFinishMove() {
    co_await AwaitLanding();
    EndAction(true);
}

Routine StompEnemy::WaitForLandingAndAttack() {
    co_await AwaitLanding();
    PlayMeleeSound();
    HitPlayer(DamagePerMeleeAttack);
    AfflictPlayer(_meleeAppliedStatusEffects);
    // EndAction is left to the return jump, so the enemy keeps acting until it is home.
    StartMove(_returnToPos, StompState::JumpingToReturn);
}

}  // namespace Battle::Enemies
