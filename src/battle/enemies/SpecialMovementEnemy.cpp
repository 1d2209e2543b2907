/*
 * Moves enemies between the ground row and the flying row, outside the ordinary Move.
 * StartSpecialMove first checks that the step is possible, then rewrites the rows, and only then
 * starts the tween, so the rows show the new place while the enemy is still on its way. isMoving
 * is true from the start of the tween until its callback, and stays false when no move is made.
 */
#include "battle/enemies/SpecialMovementEnemy.h"

#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"

namespace Battle::Enemies {

REGISTER_TYPE(SpecialMovementEnemy);

void SpecialMovementEnemy::StartSpecialMove(EnemyManager::Row&, EnemyManager::Row&) {
    Log::Warning("SpecialMove not implemented in base class.");
}

void AlternateFlyingEnemy::Describe(Fields<AlternateFlyingEnemy>& fields) {
    fields.Base<SpecialMovementEnemy>()
        .Add("MoveSpeed", &AlternateFlyingEnemy::MoveSpeed)
        .Add("_moveDownAnimName", &AlternateFlyingEnemy::_moveDownAnimName)
        .Add("_moveUpAnimName", &AlternateFlyingEnemy::_moveUpAnimName)
        .Method("MoveComplete", &AlternateFlyingEnemy::MoveComplete);
}
REGISTER_TYPE(AlternateFlyingEnemy);

void AlternateFlyingEnemy::StartSpecialMove(EnemyManager::Row& groundSlots, EnemyManager::Row& flyingSlots) {
    // Cleared first, so that each early return below reports no move.
    isMoving = false;
    if (!TryLeaveSlot()) return;

    const int groundIndex = enemyManager()->GetSlotIndexForGroundEnemy(this);
    // The row that lists the enemy decides the direction: from the ground it takes off, otherwise
    // it lands.
    const bool takesOff = groundIndex != EnemyManager::NO_SLOT;
    const int index = takesOff ? groundIndex : enemyManager()->GetSlotIndexForFlyingEnemy(this);
    if (index == EnemyManager::NO_SLOT) return;
    const auto& destination = (takesOff ? flyingSlots : groundSlots)[index];
    // A taken slot in the other row keeps the enemy where it is for this round.
    if (destination.Enemy) return;

    // The destination is empty, so the swap moves this enemy over and leaves its old slot empty.
    // The positions of the slots stay put.
    std::swap(groundSlots[index].Enemy, flyingSlots[index].Enemy);
    SetFlying(takesOff);
    isMoving = true;
    const float height = destination.Position.y;
    Tweens::MoveY(Object(), height, std::abs(height - Object().Position().y) / MoveSpeed)
        ->Then(this, &AlternateFlyingEnemy::VerticalMoveComplete);
}

// Resets only the animator; isMoving ends with the tween, in VerticalMoveComplete.
void AlternateFlyingEnemy::MoveComplete() {
    _anim->SetBool(_moveUpAnimName, false);
    _anim->SetBool(_moveDownAnimName, false);
}

void RotatingSquareEnemy::Describe(Fields<RotatingSquareEnemy>& fields) {
    fields.Base<SpecialMovementEnemy>()
        .Add("MoveSpeed", &RotatingSquareEnemy::MoveSpeed)
        .Add("FlyingYOffset", &RotatingSquareEnemy::FlyingYOffset)
        .Add("_moveAnim", &RotatingSquareEnemy::_moveAnim);
}
REGISTER_TYPE(RotatingSquareEnemy);

void RotatingSquareEnemy::OnFirstRun() {
    SpecialMovementEnemy::OnFirstRun();
    Run(TakeSeat());
}

Routine RotatingSquareEnemy::TakeSeat() {
    /// For each corner, so that neighbours overlap in a fixed order.
    static constexpr std::array DEPTHS{-0.5f, -1.0f, -0.1f, 0.0f};

    co_await EndOfFrame();
    const auto roster = enemyManager();
    const int flyingIndex = roster->GetSlotIndexForFlyingEnemy(this);
    const bool upper = flyingIndex != EnemyManager::NO_SLOT;
    const int index = upper ? flyingIndex : roster->GetSlotIndexForGroundEnemy(this);
    if (index == EnemyManager::NO_SLOT) co_return;

    // The front is the lower index. With two of these enemies at slots 1 and 2 and none at 0, the
    // one at 1 takes a front corner and the one at 2 a back corner.
    const auto inFront = upper ? roster->GetFlyingEnemyAtSlot(index - 1) : roster->GetGroundEnemyAtSlot(index - 1);
    if (inFront.As<RotatingSquareEnemy>()) {
        _currentRotation = upper ? Corner::UPPER_BACK : Corner::LOWER_BACK;
    } else {
        _currentRotation = upper ? Corner::UPPER_FRONT : Corner::LOWER_FRONT;
    }
    _previousSlotIndex = index;
    SetFlying(upper);
    const float depth = DEPTHS.at(static_cast<std::size_t>(_currentRotation));
    Object().SetPosition(Object().Position() + Vec3(0, upper ? FlyingYOffset : 0, depth));
}

void RotatingSquareEnemy::StartSpecialMove(EnemyManager::Row& groundSlots, EnemyManager::Row& flyingSlots) {
    constexpr int CORNERS = 4;

    isMoving = false;
    // Without a seat there is no corner to go on from, so an enemy that TakeSeat found in neither
    // row stays still.
    if (!TryLeaveSlot() || _currentRotation == Corner::UNSEATED) return;
    // Wraps round: LOWER_FRONT is 3, and 4 % 4 gives 0, UPPER_FRONT.
    const auto next = static_cast<Corner>((static_cast<int>(_currentRotation) + 1) % CORNERS);
    // The bools count as 0 or 1. From the upper front at slot 2 the path is 2 + 1 - 0 = 3, then 3
    // + 1 - 1 = 3 going down, then 3 + 0 - 1 = 2 and back up at 2.
    const int index = _previousSlotIndex + IsBack(next) - IsBack(_currentRotation);
    // Nothing has been changed yet, so an enemy at the end of the row keeps its corner and slot.
    if (!enemyManager()->HasSlot(index)) return;

    // The one behind may have taken this enemy's slot already, and the one ahead may not yet have left its own.
    auto& left = (IsUpper(_currentRotation) ? flyingSlots : groundSlots)[_previousSlotIndex];
    auto& taken = (IsUpper(next) ? flyingSlots : groundSlots)[index];
    if (left.Enemy == this) left.Enemy = nullptr;
    taken.Enemy = this;
    _currentRotation = next;
    _previousSlotIndex = index;
    SetFlying(IsUpper(next));

    isMoving = true;
    _anim->SetBool(_moveAnim, true);
    const Vec3 destination = taken.Position + Vec3(0, IsFlying ? FlyingYOffset : 0, 0);
    // Distance over speed keeps the pace the same for level and upright steps.
    Tweens::Move(Object(), destination, Math::Distance(Object().Position(), destination) / MoveSpeed)
        ->Then(this, &RotatingSquareEnemy::SpecialMoveComplete);
}

void RotatingSquareEnemy::SpecialMoveComplete() {
    _anim->SetBool(_moveAnim, false);
    isMoving = false;
}

}  // namespace Battle::Enemies
