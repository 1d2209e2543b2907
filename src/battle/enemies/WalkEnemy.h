#pragma once

#include "battle/enemies/Enemy.h"

namespace Battle::Enemies {

/// An enemy that walks, or flies, from slot to slot.
class WalkEnemy : public Enemy {
public:
    static void Describe(Fields<WalkEnemy>& fields);

    bool Move(Vec3 position, int slotIndex) override;
    /// Gives the seconds that the walk takes.
    float StartMove(Vec3 targetPosition);
    void DoMoveAndShootAttack();

    /// Units a second.
    float MoveSpeed = 1;
    float MoveScreenShakeWeight = 0;
    bool MoveAndShoot = false;

private:
    /// A walker that shoots ends its turn with the shot.
    bool VinesHoldTurn() const override { return !CanShootOnTheMove(); }
    bool CanShootOnTheMove() const { return MoveAndShoot && !IsStunned(); }
    void MoveComplete();

    std::string _moveAnimName = "Running";
    int _targetSlotIndex = -1;
};

/// An enemy that stands where it is until a boss calls it to dinner.
class FodderEnemy : public WalkEnemy {
public:
    bool Move(Vec3, int) override { return false; }
    float ForceMoveToPoint(Vec3 position) { return StartMove(position); }
};

}  // namespace Battle::Enemies
