/*
 * Watches peg, enemy and battle events and passes earned feats to AchievementManager::Grant, which
 * returns early for those already unlocked, so a checker may ask again without harm. The checkers
 * subscribe when they start and keep only small state between events, such as a count, a set of
 * pegs or a flag. Two components watch nothing themselves and instead put a checker on a new
 * object.
 */
#include "run/achievements/AchievementCheckers.h"

#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "board/pegs/Peg.h"
#include "common/ListExtensions.h"
#include "run/achievements/AchievementManager.h"
#include "world/map/MapController.h"

namespace Nubbin::Achievements {

using Battle::Enemies::Enemy;

REGISTER_TYPE(PegCountAchievementChecker);

void PegCountAchievementChecker::OnActivated() {
    Listen(Peg::OnPegHit, [this] { ++_pegCounter; });
    Listen(BattleController::OnAttackStarted, &PegCountAchievementChecker::JudgeShot);
}

// Runs when an attack starts, so it judges the hits gathered since the previous attack started.
// 1000 hits pass and 999 don't; either way the next count begins at 0.
void PegCountAchievementChecker::JudgeShot() {
    if (_pegCounter >= PEGS_FOR_ACHIEVEMENT) AchievementManager::Grant(AchievementId::HIT_X_PEGS_IN_ONE_SHOT);
    _pegCounter = 0;
}

REGISTER_TYPE(SlimeHitsAchievementChecker);

void SlimeHitsAchievementChecker::OnActivated() {
    Listen(Peg::OnPegHit, [this](Peg::PegType, Ref<Peg> peg) { CountHit(peg); });
    Listen(BattleController::OnAttackStarted, [this] { _slimedPegsInARow.clear(); });
}

// The set holds different pegs, so bouncing on one peg twice counts once: A, B, A, C, D gives 4,
// and a hit on E makes 5. One unslimed peg in between starts the row over.
void SlimeHitsAchievementChecker::CountHit(Ref<Peg> peg) {
    if (peg->slimeType == Peg::SlimeType::None) {
        _slimedPegsInARow.clear();
        return;
    }
    _slimedPegsInARow.insert(peg);
    if (_slimedPegsInARow.size() >= SLIME_HITS_IN_A_ROW_FOR_ACHIEVEMENT) {
        AchievementManager::Grant(AchievementId::MULTIPLE_SLIME_BOUNCES);
    }
}

void UnlockAchievementOnFirstTurnDeath::Describe(Fields<UnlockAchievementOnFirstTurnDeath>& fields) {
    fields.Add("thisEnemy", &UnlockAchievementOnFirstTurnDeath::thisEnemy)
        .Add("achToUnlock", &UnlockAchievementOnFirstTurnDeath::achToUnlock);
}
REGISTER_TYPE(UnlockAchievementOnFirstTurnDeath);

void UnlockAchievementOnFirstTurnDeath::OnActivated() {
    // Leaves before any Listen call, so an achievement already earned costs no subscriptions.
    if (AchievementManager::IsUnlocked(achToUnlock)) return SetEnabled(false);
    if (!thisEnemy) thisEnemy = Get<Enemy>();
    Listen(Enemy::OnEnemySpawned, &UnlockAchievementOnFirstTurnDeath::HandleSpawn);
    Listen(BattleController::OnTurnComplete, [this] { canUnlockAchievement = false; });
    Listen(Enemy::OnEnemyDamaged, [this](Ref<Enemy> enemy, float) { HandleDamage(enemy); });
}

// The flag starts false, so this enemy's own spawn event must arrive after OnActivated for the
// kill to count. The first completed turn then clears it.
void UnlockAchievementOnFirstTurnDeath::HandleSpawn(Ref<Enemy> enemy) {
    if (enemy == thisEnemy) canUnlockAchievement = true;
}

// Judged on damage, not on destruction, so the killing blow counts only if the enemy is already
// dead when the event is raised.
void UnlockAchievementOnFirstTurnDeath::HandleDamage(Ref<Enemy> enemy) const {
    if (canUnlockAchievement && enemy == thisEnemy && enemy->IsDead()) AchievementManager::Grant(achToUnlock);
}

REGISTER_TYPE(BrickBossFirstTurnDeathAchievementUnlocker);

void BrickBossFirstTurnDeathAchievementUnlocker::OnFirstRun() {
    for (const auto& body : Scenes::FindAllWithTag("BrickBoss")) _enemiesToTrack.push_back(body->Get<Enemy>());
    Listen(Enemy::OnEnemySpawned, &BrickBossFirstTurnDeathAchievementUnlocker::HandleSpawn);
    Listen(BattleController::OnTurnComplete, [this] { canUnlockAchievement = false; });
    Listen(Enemy::OnEnemyDestroyed, &BrickBossFirstTurnDeathAchievementUnlocker::HandleDeath);
}

// The flag starts true and is never raised again: one spawn from outside the tracked bodies spoils
// the feat for good, as does a completed turn.
void BrickBossFirstTurnDeathAchievementUnlocker::HandleSpawn(Ref<Enemy> enemy) {
    if (!NubbinUtils::ListExtensions::Contains(_enemiesToTrack, enemy)) canUnlockAchievement = false;
}

void BrickBossFirstTurnDeathAchievementUnlocker::HandleDeath() const {
    // A body that is already gone leaves an empty reference, which counts as down. With two
    // bodies, the first death finds the other alive and grants nothing; the second one passes.
    const auto isDown = [](Ref<Enemy> body) { return !body || body->IsDead(); };
    if (canUnlockAchievement && std::ranges::all_of(_enemiesToTrack, isDown)) {
        AchievementManager::Grant(AchievementId::DEFEAT_ANY_BOSS_FIRST_TURN);
    }
}

REGISTER_TYPE(BrickBossSpawnFirstTurnDeathAchievement);

void BrickBossSpawnFirstTurnDeathAchievement::OnCreated() {
    SceneObject::Create("BrickBossFirstTurnDeathUnlocker")->Add<BrickBossFirstTurnDeathAchievementUnlocker>();
}

void UnlockAchievementOnThisEnemyDying::Describe(Fields<UnlockAchievementOnThisEnemyDying>& fields) {
    fields.Add("AchToUnlock", &UnlockAchievementOnThisEnemyDying::AchToUnlock)
        .Add("ActRequirement", &UnlockAchievementOnThisEnemyDying::ActRequirement);
}
REGISTER_TYPE(UnlockAchievementOnThisEnemyDying);

void UnlockAchievementOnThisEnemyDying::OnActivated() {
    Listen(Enemy::OnEnemyDestroyed, &UnlockAchievementOnThisEnemyDying::HandleDeath);
}

void UnlockAchievementOnThisEnemyDying::HandleDeath(Ref<Enemy> enemy) {
    const auto map = Map::MapController::instance;
    // At the default of -1, or at 0, any act will do, even without a map. At 2, a death in act 3
    // or with no map is ignored.
    if (ActRequirement > 0 && (!map || map->Act != ActRequirement)) return;
    // Tested at any enemy's death, not just this one's, so the component retires once the
    // achievement is held.
    if (AchievementManager::IsUnlocked(AchToUnlock)) {
        SetEnabled(false);
    } else if (enemy == Get<Enemy>()) {
        AchievementManager::Grant(AchToUnlock);
    }
}

void UnlockAchievementOnBattleWin::Describe(Fields<UnlockAchievementOnBattleWin>& fields) {
    fields.Add("AchievementToUnlock", &UnlockAchievementOnBattleWin::AchievementToUnlock);
}
REGISTER_TYPE(UnlockAchievementOnBattleWin);

void UnlockAchievementOnBattleWin::OnActivated() {
    Listen(BattleController::OnVictory, [this] { AchievementManager::Grant(AchievementToUnlock); });
}

void SpawnAchievementUnlockerForBattleEnd::Describe(Fields<SpawnAchievementUnlockerForBattleEnd>& fields) {
    fields.Add("AchievementToUnlock", &SpawnAchievementUnlockerForBattleEnd::AchievementToUnlock);
}
REGISTER_TYPE(SpawnAchievementUnlockerForBattleEnd);

void SpawnAchievementUnlockerForBattleEnd::OnActivated() {
    // Activation can come more than once; the exchange lets only the first one make an unlocker.
    if (std::exchange(_spawned, true)) return;
    const auto unlocker = SceneObject::Create("BattleEndAchievementUnlocker")->Add<UnlockAchievementOnBattleWin>();
    // Setting this after Add is in time, because the unlocker's handler reads the field only when
    // victory comes.
    unlocker->AchievementToUnlock = AchievementToUnlock;
}

}  // namespace Nubbin::Achievements
