#pragma once

#include "battle/attacks/AoeAttack.h"
#include "platform/scene/Component.h"

namespace Battle::Enemies {
class Enemy;
}
namespace Battle::StatusEffects {
class StatusEffectData;
}
namespace Data {
struct StarterSpawn;
}
namespace Relics {
class RelicManager;
}

/// The enemies of a battle, in three rows of slots with slot 0 nearest the player. It gives them their turns.
class EnemyManager : public Component {
public:
    using EnemyRef = Ref<Battle::Enemies::Enemy>;
    using AoeType = Battle::Attacks::AoeAttack::AoeType;

    /// A splash reads these as bits, and always covers the ground row.
    enum class SlotType { GROUND = 0, FLYING = 1, STATIONARY = 2 };

    /// A place for one enemy.
    struct EnemySlot {
        Vec3 Position{0, 0, 0};
        EnemyRef Enemy;
        int Index = 0;
    };
    using Row = std::vector<EnemySlot>;

    static constexpr int NO_SLOT = -1;

    static void Describe(Fields<EnemyManager>& fields);

    void Initialize(Vec2 playerPosition, Vec2 spawnPosition, int numberOfSlots,
                    const std::vector<Data::StarterSpawn>& starterSpawns,
                    Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                    Ref<Relics::RelicManager> relicManager);

    float groundEnemiesHeight() const { return _groundEnemiesHeight; }
    float flyingEnemiesHeight() const { return _flyingEnemiesHeight; }
    Vec2 playerPosition() const { return _playerPosition; }

    // The roster. An enemy whose slot is taken is destroyed.

    /// `NO_SLOT` stands for the last slot of the enemy's row.
    void AddEnemy(EnemyRef enemy, int atSlot = NO_SLOT, bool isFlyingOverride = false);
    void AddStationaryEnemy(EnemyRef enemy, int slot);
    void RemoveEnemy(EnemyRef enemy);
    int FlyingEnemyCount() const;
    int GroundEnemyCount() const { return static_cast<int>(Enemies.size()) - FlyingEnemyCount(); }
    int NumDamagedEnemies() const;
    bool EnemiesAnimating() const;
    void CleanupDeadEnemies();
    /// Clears the dead away first, which may bring new enemies.
    bool AllValidEnemiesDead();

    // Slots

    int SlotCount() const { return static_cast<int>(_groundSlots.size()); }
    Vec3 GetGroundSpawnPoint() const { return _groundSlots.back().Position; }
    Vec3 GetFlyingSpawnPoint() const { return _flyingSlots.back().Position; }
    Vec3 GetSpawnPointForGroundSlot(int slot) const { return _groundSlots.at(slot).Position; }
    Vec3 GetSpawnPointForFlyingSlot(int slot) const { return _flyingSlots.at(slot).Position; }
    Vec3 GetSpawnPointForStationarySlot(int slot) const;
    bool IsGroundSpawnPointClear() const { return !_groundSlots.back().Enemy; }
    bool IsFlyingSpawnPointClear() const { return !_flyingSlots.back().Enemy; }
    bool IsGroundSlotClear(int slot) const { return HasSlot(slot) && !_groundSlots[slot].Enemy; }
    bool IsStationarySlotClear(int slot) const;
    bool HasSlot(int slot) const { return slot >= 0 && slot < SlotCount(); }

    int GetSlotIndexForEnemy(EnemyRef enemy, bool& isStationary) const;
    int GetSlotIndexForGroundEnemy(EnemyRef enemy) const { return IndexIn(_groundSlots, enemy); }
    int GetSlotIndexForFlyingEnemy(EnemyRef enemy) const { return IndexIn(_flyingSlots, enemy); }
    EnemyRef GetGroundEnemyAtSlot(int index) const { return EnemyIn(_groundSlots, index); }
    EnemyRef GetFlyingEnemyAtSlot(int index) const { return EnemyIn(_flyingSlots, index); }
    EnemyRef GetStationaryEnemyAtSlot(int index) const { return EnemyIn(_stationarySlots, index); }

    /// The enemies that a spell on this one reaches, itself included: row by row, from the front.
    std::vector<EnemyRef> GetSplashRangeEnemies(EnemyRef enemy, int range, AoeType aoeType, SlotType slotType) const;
    /// Never the last slot, where enemies arrive.
    int GetFarthestEmptyGroundSlot(int minSlot) const;
    /// Gives the enemy's new place; the caller moves it there.
    Vec3 MoveEnemyToFarthestEmptyGroundSlot(EnemyRef enemy);

    // Turns

    void TakeTurns() { Run(ResolveEnemyTurns()); }
    void TickStatusEffects() { Run(ResolveStatusEffects()); }
    static int CalculateMovement(const Row& row, int slot, int defaultMove, int maxMove);
    static int CalculateFreeMovement(const Row& row, int currentSlot, int enemyMovementSpeed);
    static bool IsInAttackRange(int slot, int attackRange) { return attackRange >= slot + 1; }

    // A victory waits until every such operation is resolved.

    void CreateVictoryBlockingOperation() { ++_ongoingVictoryBlockingOperations; }
    void ResolveVictoryBlockingOperation() { --_ongoingVictoryBlockingOperations; }
    Routine WaitAndResolveVictoryBlocker(float delay);
    int ongoingVictoryBlockingOperations() const { return _ongoingVictoryBlockingOperations; }

    /// In order of arrival. Hurting an enemy may change the list, so walk a copy.
    std::vector<EnemyRef> Enemies;
    /// True while the turns or the status ticks run.
    bool EnemiesActing = false;

private:
    static int IndexIn(const Row& row, EnemyRef enemy);
    EnemyRef EnemyIn(const Row& row, int index) const { return HasSlot(index) ? row[index].Enemy : nullptr; }

    void GenerateSlots(Vec2 spawnPosition, int numberOfSlots);
    void AddStarterEnemies(const std::vector<Data::StarterSpawn>& starterSpawns,
                           Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                           Ref<Relics::RelicManager> relicManager);
    bool RemoveEnemyFromSlots(EnemyRef enemy, Row& row);
    std::vector<EnemyRef> GetSplashRangeForSlot(int index, const Row& row, int range, AoeType aoeType,
                                                bool stationaryTarget) const;

    Routine ResolveEnemyTurns();
    Routine ResolveSpecialMoves();
    EnemyRef TellEnemyToTakeAction(Row& row, int slotIndex);
    Routine ResolveStatusEffects();

    int _debugNumberOfSlots = 7;
    float _groundEnemiesHeight = 0;
    float _flyingEnemiesHeight = 1;
    /// From the player to slot 0.
    float _meleeRangeOffset = 1;
    /// From a ground slot to the stationary slot of its column.
    float _stationaryOffset = 1.3f;

    Row _groundSlots, _flyingSlots, _stationarySlots;
    Vec2 _playerPosition{0, 0};
    int _ongoingVictoryBlockingOperations = 0;
};
