/*
 * Checks when the achievement checkers unlock something, without playing a battle. The tests raise
 * the static events of enemies, pegs and the battle by hand, in the order a battle would, and then
 * ask AchievementManager. Spawn and Kill bundle the events at either end of an enemy's life, so
 * checkers placed on an enemy hear of both.
 */
#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "board/pegs/Peg.h"
#include "run/achievements/AchievementManager.h"
#include "support/GameTest.h"

namespace {

using Battle::Enemies::Enemy;
using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;

class AchievementCheckersTest : public GameTest {
protected:
    /// An enemy that only stands there; the test raises its events.
    Ref<Enemy> Spawn(std::string_view checker) {
        // With an empty checker a comma is left before the closing brace, which YAML allows. The
        // BrickBoss tag is on every enemy made here.
        const auto yaml =
            fmt::format("Boss: {{ tag: BrickBoss, components: {{ Enemy: {{ enabled: false }}, {} }} }}", checker);
        const auto enemy = Place(yaml)->Get<Enemy>();
        Enemy::OnEnemySpawned(enemy);
        return enemy;
    }

    static void Kill(Ref<Enemy> enemy) {
        // Health goes to 0 before the events, so that listeners find the enemy dead, and the
        // object is destroyed last, so that they can still reach it.
        enemy->CurrentHealth = 0;
        Enemy::OnEnemyDamaged(enemy, 1);
        Enemy::OnEnemyDestroyed(enemy);
        enemy->Object().Destroy();
    }

    static bool WasQuickEnough() { return AchievementManager::IsUnlocked(AchievementId::DEFEAT_ANY_BOSS_FIRST_TURN); }
};

TEST_F(AchievementCheckersTest, PegsAreCountedShotByShot) {
    Place("Checker: { components: { PegCountAchievementChecker: {} } }");
    // The second 999 shows that the count starts over at an attack: carried on, it would stand at
    // 1998 and unlock too early.
    for (const int hits : {999, 999, 1000}) {
        for (int i = 0; i < hits; ++i) Peg::OnPegHit(Peg::PegType::REGULAR, nullptr);
        BattleController::OnAttackStarted();
        EXPECT_EQ(AchievementManager::IsUnlocked(AchievementId::HIT_X_PEGS_IN_ONE_SHOT), hits == 1000);
    }
}

TEST_F(AchievementCheckersTest, ABossMustFallInItsFirstTurn) {
    const auto slow = Spawn("UnlockAchievementOnFirstTurnDeath: {}");
    // The turn ends between the two spawns, so it counts against slow but not against quick, whose
    // first turn is still running when it dies.
    BattleController::OnTurnComplete();
    const auto quick = Spawn("UnlockAchievementOnFirstTurnDeath: {}");
    Kill(slow);
    EXPECT_FALSE(WasQuickEnough());
    Kill(quick);
    EXPECT_TRUE(WasQuickEnough());
}

TEST_F(AchievementCheckersTest, ABossOfSeveralBodiesFallsWithTheLast) {
    // The checker sits on the first body, whose object is destroyed by Kill. The watch must go on
    // without it until the second body falls.
    const auto first = Spawn("BrickBossSpawnFirstTurnDeathAchievement: {}");
    const auto second = Spawn("");
    Step();
    Kill(first);
    Step();
    EXPECT_FALSE(WasQuickEnough());
    Kill(second);
    EXPECT_TRUE(WasQuickEnough());
}

TEST_F(AchievementCheckersTest, BossesGrantTheirOwnAchievementsAtDeathOrAtVictory) {
    const auto mole = Spawn("UnlockAchievementOnThisEnemyDying: { AchToUnlock: DEFEAT_MOLE_BOSS }");
    Kill(Spawn("UnlockAchievementOnThisEnemyDying: { AchToUnlock: DEFEAT_WALL_BOSS, ActRequirement: 2 }"));
    Kill(Spawn("SpawnAchievementUnlockerForBattleEnd: { AchievementToUnlock: DEFEAT_SLIME_BOSS }"));
    Step();
    // Three reasons keep these locked: mole is still alive, the wall boss asks for act 2, and the
    // slime boss waits for the victory, not for its own death.
    for (const auto id :
         {AchievementId::DEFEAT_MOLE_BOSS, AchievementId::DEFEAT_WALL_BOSS, AchievementId::DEFEAT_SLIME_BOSS}) {
        EXPECT_FALSE(AchievementManager::IsUnlocked(id));
    }
    Kill(mole);
    BattleController::OnVictory();
    EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::DEFEAT_MOLE_BOSS));
    EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::DEFEAT_SLIME_BOSS));
}

}  // namespace
