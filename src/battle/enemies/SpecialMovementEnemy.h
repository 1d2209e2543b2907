#pragma once

#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"

namespace Battle::Enemies {

/// An enemy with a move of its own, which it makes before anyone's turn.
class SpecialMovementEnemy : public Enemy {
public:
    virtual void StartSpecialMove(EnemyManager::Row& groundSlots, EnemyManager::Row& flyingSlots);

    bool isMoving = false;

private:
    /// The special move is no part of the enemy's turn.
    bool VinesHoldTurn() const override { return false; }
};

/// Takes off and lands by turns, in one column.
class AlternateFlyingEnemy : public SpecialMovementEnemy {
public:
    static void Describe(Fields<AlternateFlyingEnemy>& fields);

    bool Move(Vec3, int) override { return false; }
    void StartSpecialMove(EnemyManager::Row& groundSlots, EnemyManager::Row& flyingSlots) override;
    /// For clips to call.
    void MoveComplete();

    float MoveSpeed = 1;

private:
    void VerticalMoveComplete() { isMoving = false; }

    std::string _moveDownAnimName = "MovingDown";
    std::string _moveUpAnimName = "MovingUp";
};

/// Goes clockwise round a square of two columns and two rows, a corner each turn.
class RotatingSquareEnemy : public SpecialMovementEnemy {
public:
    static void Describe(Fields<RotatingSquareEnemy>& fields);

    bool Move(Vec3, int) override { return false; }
    void StartSpecialMove(EnemyManager::Row& groundSlots, EnemyManager::Row& flyingSlots) override;

    float MoveSpeed = 1;
    float FlyingYOffset = 1;

private:
    /// In the order in which they are visited.
    enum class Corner { UNSEATED = -1, UPPER_FRONT, UPPER_BACK, LOWER_BACK, LOWER_FRONT };

    static bool IsUpper(Corner corner) { return corner == Corner::UPPER_FRONT || corner == Corner::UPPER_BACK; }
    static bool IsBack(Corner corner) { return corner == Corner::UPPER_BACK || corner == Corner::LOWER_BACK; }

    void OnFirstRun() override;
    Routine TakeSeat();
    void SpecialMoveComplete();

    std::string _moveAnim = "moving";
    Corner _currentRotation = Corner::UNSEATED;
    int _previousSlotIndex = -1;
};

}  // namespace Battle::Enemies
