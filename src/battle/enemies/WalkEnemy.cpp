/*
 * Walks an enemy along x to its new slot with one tween, whose end decides how the action closes.
 * Move stores the slot and StartMove raises CurrentlyActing and starts the clip; the tween then
 * calls MoveComplete, which stops the clip and either shoots or ends the action.
 */
#include "battle/enemies/WalkEnemy.h"

#include "battle/enemies/Behaviours.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"

namespace Battle::Enemies {

void WalkEnemy::Describe(Fields<WalkEnemy>& fields) {
    fields.Base<Enemy>()
        .Add("MoveSpeed", &WalkEnemy::MoveSpeed)
        .Add("MoveScreenShakeWeight", &WalkEnemy::MoveScreenShakeWeight)
        .Add("MoveAndShoot", &WalkEnemy::MoveAndShoot)
        .Add("_moveAnimName", &WalkEnemy::_moveAnimName);
}
REGISTER_TYPE(WalkEnemy);
REGISTER_TYPE(FodderEnemy);

bool WalkEnemy::Move(Vec3 position, int slotIndex) {
    _targetSlotIndex = slotIndex;
    if (!TryLeaveSlot()) {
        if (MoveAndShoot) DoMoveAndShootAttack();
        return false;
    }
    StartMove(position);
    return true;
}

float WalkEnemy::StartMove(Vec3 targetPosition) {
    CurrentlyActing = true;
    _anim->SetBool(_moveAnimName, true);
    // Height is ignored: 6 units along x at a MoveSpeed of 3 take 2 seconds, and the tween, the
    // camera shake and the caller share that figure.
    const float seconds = std::abs(Object().Position().x - targetPosition.x) / MoveSpeed;
    Tweens::MoveX(Object(), targetPosition.x, seconds)->Eased(Ease::InOutSine)->Then(this, &WalkEnemy::MoveComplete);
    if (MoveScreenShakeWeight > 0) ShakeCamera(Vec2(MoveScreenShakeWeight), seconds);
    return seconds;
}

void WalkEnemy::MoveComplete() {
    _anim->SetBool(_moveAnimName, false);
    // Slot 0, or the -1 left by a StartMove that did not come through Move, ends the action
    // without a shot.
    if (CanShootOnTheMove() && _targetSlotIndex >= 1) {
        DoMoveAndShootAttack();
    } else {
        EndAction(true);
    }
}

void WalkEnemy::DoMoveAndShootAttack() {
    if (IsDead() || IsStunned()) return;
    CurrentlyActing = false;
    for (const auto& trigger : Object().GetAll<IExtraTurnTrigger>()) trigger->DoExtraTurnBehavior(this);
    Run(RangedAttack(PlayerPosition(), OWN_DAMAGE, {}, ""));
}

}  // namespace Battle::Enemies
