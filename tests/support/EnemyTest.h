#pragma once

#include "support/BattleTest.h"

/// The fixture of tests that watch enemies: a battle against a chosen cast, with a deck too long to run out.
class EnemyTest : public BattleTest {
protected:
    using Status = Battle::StatusEffects::StatusEffectType;
    using EnemyRef = Ref<Battle::Enemies::Enemy>;

    /// One enemy at the start.
    struct Seat {
        /// A template's name, or a template written in place.
        std::string enemy;
        int slot = 0;
        std::string row = "GROUND";
    };

    static std::string SpawnOf(const std::string& enemy, int slot = -1) {
        return fmt::format("{{ enemyPrefab: {}{}, spawnSlot: {} }}", enemy.starts_with('{') ? "" : "$", enemy, slot);
    }

    void Meet(const std::vector<Seat>& cast, const std::string& waveGroups = "",
              const std::vector<Relics::RelicEffect>& relics = {}) {
        std::string starters;
        for (const auto& [enemy, slot, row] : cast) {
            starters += fmt::format("{{ slot: {}, spawnerType: {}, spawnData: {} }}, ", slot, row, SpawnOf(enemy));
        }
        BattleSetup setup = WithLongDeck();
        setup.relics = relics;
        setup.roomChanges = fmt::format("starterSpawns: [{}], waveGroups: [{}]", starters, waveGroups);
        Start(setup);
    }

    /// One of the game's own battles.
    void Enter(const std::string& room) {
        BattleSetup setup = WithLongDeck();
        setup.room = room;
        Start(setup);
    }

    /// Gives the enemies that many turns while the orb waits, and tells what the player lost in each.
    std::vector<float> EnemyTurns(int count) {
        std::vector<float> losses;
        while (count-- > 0) {
            const float before = PlayerHealth();
            Roster()->TakeTurns();
            AwaitEnemies();
            Roster()->TickStatusEffects();
            AwaitEnemies();
            for (const auto& enemy : std::vector(Roster()->Enemies)) enemy->DoEndOfTurnCleanup();
            AwaitEnemies();
            losses.push_back(before - PlayerHealth());
        }
        return losses;
    }

    void AwaitEnemies() {
        EXPECT_TRUE(StepUntil([] { return IsOver() || (!Roster()->EnemiesActing && !Roster()->EnemiesAnimating()); }));
    }

    static int SlotOf(EnemyRef enemy) {
        bool isStationary = false;
        return Roster()->GetSlotIndexForEnemy(enemy, isStationary);
    }

private:
    static BattleSetup WithLongDeck() {
        BattleSetup setup;
        setup.orbs.assign(12, "PlainOrb");
        return setup;
    }
};
