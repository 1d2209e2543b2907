/*
 * Runs the enemies' turns and status ticks as coroutines, with EnemiesActing set from start to
 * end. In a turn, special moves finish first; then each enemy in a column attacks, moves or stays,
 * and the next one waits until it has stopped acting.
 */
#include "battle/enemies/SpecialMovementEnemy.h"
#include "battle/enemies/WalkEnemy.h"
#include "battle/spawning/EnemyManager.h"

namespace {

using Battle::Enemies::Enemy;
using Battle::Enemies::SpecialMovementEnemy;

bool IsActing(Ref<Enemy> enemy) { return enemy && enemy->CurrentlyActing; }

bool IsMakingSpecialMove(Ref<Enemy> enemy) {
    const auto mover = enemy.As<SpecialMovementEnemy>();
    return mover && mover->isMoving;
}

// At slot 0, or if only ranged, an enemy always attacks. Elsewhere it needs the range and either
// an occupied front slot in its row or RangeOverMelee. With range 3 at slot 2 and an empty front,
// it would rather advance.
bool WantsToAttack(const Enemy& enemy, const EnemyManager::Row& row, int slot) {
    if (slot == 0 || enemy.IsOnlyRanged) return true;
    return EnemyManager::IsInAttackRange(slot, enemy.AttackRange) && (row.front().Enemy || enemy.RangeOverMelee);
}

}  // namespace

// Column by column from the player outward, so that whoever steps forward lands among those who have had their turn.
Routine EnemyManager::ResolveEnemyTurns() {
    EnemiesActing = true;
    co_await ResolveSpecialMoves();
    const std::array rows{&_groundSlots, &_flyingSlots, &_stationarySlots};
    for (int column = 0; column < SlotCount(); ++column) {
        for (Row* row : rows) {
            const EnemyRef enemy = TellEnemyToTakeAction(*row, column);
            while (IsActing(enemy)) co_await EndOfFrame();
        }
    }
    EnemiesActing = false;
}

// All special movers start together, and ordinary turns wait until the last has stopped.
Routine EnemyManager::ResolveSpecialMoves() {
    for (const auto& enemy : Enemies) {
        if (const auto mover = enemy.As<SpecialMovementEnemy>()) mover->StartSpecialMove(_groundSlots, _flyingSlots);
    }
    while (std::ranges::any_of(Enemies, IsMakingSpecialMove)) co_await NextFrame();
}

EnemyManager::EnemyRef EnemyManager::TellEnemyToTakeAction(Row& row, int slotIndex) {
    const EnemyRef enemy = row[slotIndex].Enemy;
    if (!enemy) return nullptr;
    enemy->PreMoveTurnAction();
    if (WantsToAttack(*enemy, row, slotIndex)) {
        // Distance counts from 1 at slot 0, as in IsInAttackRange.
        enemy->Attack(slotIndex + 1, Vec3(_playerPosition, 0));
        return enemy;
    }

    const int target = enemy->FreeMovement
                           ? CalculateFreeMovement(row, slotIndex, enemy->MaxMovement)
                           : CalculateMovement(row, slotIndex, enemy->defaultMovement, enemy->MaxMovement);
    if (target != slotIndex) {
        // The row changes only if Move accepts, so an enemy that refuses keeps its slot.
        if (enemy->Move(row[target].Position, target)) std::swap(row[target].Enemy, row[slotIndex].Enemy);
    } else if (const auto walker = enemy.As<Battle::Enemies::WalkEnemy>(); walker && walker->MoveAndShoot) {
        walker->DoMoveAndShootAttack();
    }
    return enemy;
}

// From slot 5 with a default of 2 and a maximum of 4, slots 3 and 4 are tried first, then 2, then
// 1.
int EnemyManager::CalculateMovement(const Row& row, int slot, int defaultMove, int maxMove) {
    const int withinStride = CalculateFreeMovement(row, slot, defaultMove);
    if (withinStride != slot) return withinStride;
    // Blocked: leap the shortest way over those in front.
    for (int target = slot - defaultMove - 1; target >= std::max(0, slot - maxMove); --target) {
        if (!row[target].Enemy) return target;
    }
    return slot;
}

// Starts at the far end of the stride, so the first empty slot is the longest step, even past
// occupied ones. The current slot is returned when none is free.
int EnemyManager::CalculateFreeMovement(const Row& row, int currentSlot, int enemyMovementSpeed) {
    for (int target = std::max(0, currentSlot - enemyMovementSpeed); target < currentSlot; ++target) {
        if (!row[target].Enemy) return target;
    }
    return currentSlot;
}

Routine EnemyManager::ResolveStatusEffects() {
    EnemiesActing = true;
    // Ticks may kill enemies and change the roster, so a copy is walked. Only those whose tick
    // returned true are waited for.
    const std::vector everyone = Enemies;
    std::vector<EnemyRef> poisoned;
    for (const auto& enemy : everyone) {
        if (enemy->ResolveStatusEffects()) poisoned.push_back(enemy);
    }
    while (std::ranges::any_of(poisoned, IsActing)) co_await EndOfFrame();
    EnemiesActing = false;
}
