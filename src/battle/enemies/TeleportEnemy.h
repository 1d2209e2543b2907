#pragma once

#include "battle/enemies/Enemy.h"

/// An enemy that gathers itself for a turn, appears beside the player, strikes, and vanishes to the back again.
class TeleportEnemy : public Battle::Enemies::Enemy {
public:
    static void Describe(Fields<TeleportEnemy>& fields);

    bool Move(Vec3 targetPos, int slotIndex) override;
    void Attack(int range, Vec3 targetPos) override;
    void DoEndOfTurnCleanup() override;
    /// Called by the clips, once the enemy is out of sight.
    void PreMoveVanishFinished() { _preMoveVanishFinished = true; }

    // Each carries the ground slot that the enemy has left.
    Event<int> TeleportingForward;
    Event<int> TeleportingBack;

private:
    void OnActivated() override;
    void SetChargingMove(bool charging);
    Routine MoveAtEndOfVanishAnimation(Vec3 targetPos, int slotLeft);
    Routine MoveBack();
    Routine AwaitVanishing();

    bool _chargingMove = false;
    bool _meleeAttackedThisTurn = false;
    bool _preMoveVanishFinished = false;
};

namespace Battle::Enemies {

/// Leaves a new enemy in every slot that the teleporter beside it vacates.
class SpawnEnemyAfterTeleport : public Component {
public:
    static void Describe(Fields<SpawnEnemyAfterTeleport>& fields);

    Ref<Enemy> enemyToSpawn;

private:
    void OnActivated() override;
    void EnemyTeleported(int slot) { Run(InstantiateEnemy(slot)); }
    Routine InstantiateEnemy(int slot);
};

}  // namespace Battle::Enemies
