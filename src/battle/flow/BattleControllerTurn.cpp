// The states of a turn, reloads, and the battle's end.

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/TargetingManager.h"
#include "battle/navigation/PostBattleController.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/spawning/Spawner.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegManager.h"
#include "common/ListExtensions.h"
#include "frontend/debug/WinWhenDestroyed.h"
#include "hud/deck/DeckInfoManager.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapNode.h"

using enum BattleController::BattleState;
using Battle::Attacks::AttackManager;
using Battle::Enemies::Enemy;
using Battle::StatusEffects::StatusEffectType;
using NubbinUtils::ListExtensions::Contains;
using Relics::RelicEffect;
using Relics::RelicManager;

namespace {
constexpr int RELOAD_STRENGTH = 2;
constexpr int RELOAD_BALANCE = 1;

// The manager's animating flag counts just while the manager is available; without it, no shuffle
// holds up the turn.
bool IsDeckShuffling() { return DeckInfoManager::available && DeckInfoManager::animating; }
}  // namespace

void BattleController::OnUpdate() {
    if (Application::IS_DEBUG_BUILD) CycleDebugBoard();
    // The step comes before the sweep, so enemies that fall during a step are cleaned up in the
    // same update unless some are still acting.
    StepState();
    SweepDeadEnemies();
}

// One state is handled per update, and a state entered here is handled on the next one. A handler
// that finds its work unfinished simply returns and is asked again. AWAITING_SHOT is left from
// outside, by ShotFired() or a discard, unless the battle is won.
void BattleController::StepState() {
    switch (CurrentBattleState) {
        case SHOULD_SPAWN: RequestSpawns(); break;
        case SPAWNING: AwaitSpawns(); break;
        case AWAITING_SHOT:
            _playerHealthController->EndRelicImmunity();
            CheckVictory();
            break;
        case AWAITING_SHOT_COMPLETION: AwaitShotCompletion(); break;
        case PRE_ATTACK_SPAWN_CHECK: ChooseBombsOrAttack(); break;
        case THROW_BOMBS: AwaitBombs(); break;
        // DoAttack() must run once. StartAttacking() moves the state on in the same step, so the
        // next update can't launch the attack again.
        case DO_ATTACK:
            DoAttack();
            StartAttacking();
            break;
        case ATTACKING: AwaitAttack(); break;
        case AWAITING_ENEMY_MOVEMENT: AwaitEnemyMovement(); break;
        case AWAITING_STATUS_EFFECT_ANIMATIONS: AwaitStatusEffects(); break;
        case AWAITING_ENEMY_CLEANUP: AwaitEnemyCleanup(); break;
        case RELOAD_EFFECTS: ApplyReloadEffects(); break;
        case RELOAD_CORE: Reload(); break;
        case AWAITING_POST_BATTLE_CONTROLLER:
        case NAVIGATION:
        case NAVIGATION_COMPLETE: break;
    }
}

void BattleController::Enter(BattleState state) {
    // Once the battle has ended, requests for another state are dropped, so routines and events
    // that finish late can't set the turn going again.
    if (!HasEnded()) CurrentBattleState = state;
}

// Spawning

void BattleController::SpawnThen(BattleState next) {
    // AwaitSpawns() goes on to this state when the enemies are in place, and
    // AwaitingShotCompletion() reads it in the meantime.
    _postSpawnBattleState = next;
    Enter(SHOULD_SPAWN);
}

void BattleController::RequestSpawns() {
    for (const auto& spawner : _spawners) spawner->Spawn(_forceEarlySpawn);
    // The request for early spawns, made when the last enemy falls, holds for one round.
    _forceEarlySpawn = false;
    Enter(SPAWNING);
}

void BattleController::AwaitSpawns() {
    if (std::ranges::any_of(_spawners, [](const auto& spawner) { return spawner->IsSpawning(); })) return;
    _targetingManager->SetTargetingStatus(true, _attackManager->GetCurrentAttackTargetingType());

    // A turn owed to the enemies overrides the state that was to follow: with no attack in flight,
    // ATTACKING leads straight to their turn.
    if (_skipPlayerTurnCount >= 1) {
        Enter(ATTACKING);
    } else if (!_attackManager->isHeal && IsWon()) {
        TriggerVictory();
    } else if (!IsDeckShuffling()) {
        Enter(_postSpawnBattleState);
    }
}

// The player's half

bool BattleController::AwaitingShotCompletion() {
    // When the field empties during a shot, the state changes to spawning although balls are still
    // moving. Looking at the state to follow keeps their pegs and their split copies counted.
    const bool isSpawning = CurrentBattleState == SHOULD_SPAWN || CurrentBattleState == SPAWNING;
    return (isSpawning ? _postSpawnBattleState : CurrentBattleState) == AWAITING_SHOT_COMPLETION;
}

void BattleController::AwaitShotCompletion() {
    if (_remainingPachinkoBalls > 0 || _ongoingMultihitAnimations > 0) {
        FollowShotInFlight();
    } else if (!IsWon()) {
        NumShotsDiscarded = 0;
        Enter(PRE_ATTACK_SPAWN_CHECK);
    } else if (_attackManager->isHeal) {
        Enter(DO_ATTACK);  // a heal is worth having even with nobody left to fight
    } else {
        TriggerVictory();
    }
}

void BattleController::FollowShotInFlight() {
    _pachinkoShotTimer += Time::Delta();
    // With an interval of 2 seconds, for example, 5 seconds of flight make floor(2.5) = 2 hits
    // due. At most one is granted per update, so after a long frame the rest follow on later
    // updates.
    const int procsDue = Math::FloorToInt(_pachinkoShotTimer / RelicManager::INFLIGHT_DAMAGE_INTERVAL);
    if (procsDue > _inflightRelicProcCount && _relicManager->RelicEffectActive(RelicEffect::INFLIGHT_DAMAGE)) {
        _relicManager->AttemptUseRelic(RelicEffect::INFLIGHT_DAMAGE);
        ++_inflightRelicProcCount;
        GrantAdditionalBasicPegSimple({0, 0, 0});
    }
    // The last enemy may fall while balls are in flight. New ones come in and the shot then
    // resumes; the timer stands still meanwhile, since it advances here alone.
    if (_enemyManager->Enemies.empty()) SpawnThen(AWAITING_SHOT_COMPLETION);
}

// The turn passes here again after the bombs have landed. By then none are left to throw, so the
// second visit leads to the attack. An empty field is filled first, so that there is something to
// hit.
void BattleController::ChooseBombsOrAttack() {
    const BattleState next = HasBombsToThrow() ? THROW_BOMBS : DO_ATTACK;
    if (_enemyManager->EnemiesActing || !_enemyManager->Enemies.empty()) {
        Enter(next);
    } else {
        SpawnThen(next);
    }
}

void BattleController::StartAttacking() {
    // The state changes before the event, so listeners already find the battle in ATTACKING.
    Enter(ATTACKING);
    OnAttackStarted();
}

void BattleController::AwaitAttack() {
    if (_attackManager->IsAttacking() || _enemyManager->EnemiesActing || CheckVictory()) return;
    // After a reload that costs 2, the count drops to 1 and the enemies act; AwaitSpawns() then
    // sends the battle back here, it drops to 0, they act again and the player draws. Ordinary
    // turns push it below 0, which is why the tests elsewhere compare with <= 0 and >= 1 instead
    // of 0 itself.
    --_skipPlayerTurnCount;
    _enemyManager->TakeTurns();
    Enter(AWAITING_ENEMY_MOVEMENT);
    OnPlayerAttackComplete();
}

// The enemies' half

void BattleController::AwaitEnemyMovement() {
    // Victory is checked first, so a win during the enemies' turn skips the ticking of their
    // status effects.
    if (!_enemyManager->EnemiesActing && !CheckVictory()) EnemyTurnComplete();
}

void BattleController::EnemyTurnComplete() {
    Enter(AWAITING_STATUS_EFFECT_ANIMATIONS);
    _enemyManager->TickStatusEffects();
}

void BattleController::AwaitStatusEffects() {
    if (_enemyManager->EnemiesActing) return;
    // The loop walks a copy, so the cleanup may take enemies out of the manager's list.
    for (const auto& enemy : std::vector(_enemyManager->Enemies)) enemy->DoEndOfTurnCleanup();
    Enter(AWAITING_ENEMY_CLEANUP);
}

void BattleController::AwaitEnemyCleanup() {
    const auto isDone = [](const Ref<Enemy>& enemy) { return enemy->CleanupHasFinished; };
    // With no enemies left this holds at once, so an empty field doesn't stall the turn.
    if (!std::ranges::all_of(_enemyManager->Enemies, isDone)) return;

    CheckVictory();
    DoEndOfTurnBattleCleanup();
    // This covers the victory just found as well as an end brought about by the cleanup itself.
    if (HasEnded()) return;
    if (_skipPlayerTurnCount <= 0) ChooseShuffleOrDrawAtEndOfTurn();
    // Drawing or reloading may have moved the battle to another state, which must not be
    // overwritten. If neither did, the next shot begins after any spawns.
    if (CurrentBattleState == AWAITING_ENEMY_CLEANUP) SpawnThen(AWAITING_SHOT);
}

void BattleController::SweepDeadEnemies() {
    // HandleEnemyDestruction() deactivates the enemy's object, so an enemy that went through it
    // isn't swept again.
    const auto liesDead = [](const Ref<Enemy>& enemy) {
        return !enemy->CurrentlyActing && enemy->CurrentHealth == 0 && enemy->Object().IsActive();
    };
    if (!_enemyManager->EnemiesActing && std::ranges::any_of(_enemyManager->Enemies, liesDead)) {
        _enemyManager->CleanupDeadEnemies();
    }
}

void BattleController::HandleEnemyDestruction(Ref<Enemy> enemy) {
    // An enemy may be reported more than once, and the relics below must pay out for it once.
    if (Contains(_destroyedEnemies, enemy)) return;
    _destroyedEnemies.push_back(enemy);

    if (enemy->Has<WinWhenDestroyed>()) _victoryTriggeringEnemyKilled = true;
    if (!enemy->Has<Battle::Enemies::EnemySubcomponent>() &&
        _relicManager->AttemptUseRelic(RelicEffect::REFRESH_BOARD_ON_ENEMY_KILLED)) {
        ResetField();
    }
    // Something destroyed that isn't in the manager's list, or was taken out already, skips this
    // block but is still deactivated below.
    if (Contains(_enemyManager->Enemies, enemy)) {
        _targetingManager->RemoveDeadEnemyFromTargets(enemy);
        _enemyManager->RemoveEnemy(enemy);
        // An emptied field lets the spawners send the next enemies ahead of time at the next
        // request.
        if (_enemyManager->Enemies.empty()) _forceEarlySpawn = true;
    }
    enemy->Object().SetActive(false);
    if (!enemy->HasType(Enemy::EnemyType::Minion) &&
        _relicManager->AttemptUseRelic(RelicEffect::GAIN_MAX_HP_ON_ENEMY_DEFEAT)) {
        _playerHealthController->AdjustMaxHealth(1);
    }
}

// The end of a turn

void BattleController::DoEndOfTurnBattleCleanup() {
    _criticalHitCount = 0;
    onOrbAttackEnded(currentBallPersistLevel - 1);
    // DoAttack() clears the hits but leaves the multipliers, which last until here.
    _damageMultipliers.clear();
    OnTurnComplete();
    // Status effects may hurt the player, so AwaitEnemyCleanup() checks right afterwards whether
    // the battle has ended.
    ResolvePlayerStatusEffects();

    if (std::ranges::any_of(_enemyManager->Enemies,
                            [](const Ref<Enemy>& enemy) { return enemy->CurrentHealth == 1; })) {
        Nubbin::Achievements::AchievementManager::Grant(
            Nubbin::Achievements::AchievementId::LEAVE_ENEMY_WITH_ONE_HEALTH);
    }
}

void BattleController::ResolvePlayerStatusEffects() { _playerStatusEffectController->ResolveStatusEffects(); }

void BattleController::ChooseShuffleOrDrawAtEndOfTurn() {
    if (!_deckManager->shuffledDeck.empty() || IsDeckShuffling()) {
        _pegManager->ShuffleSpecialPegs(false);
        // An orb drawn earlier and not yet fired is kept instead of being replaced.
        const bool holdsOrb = _activePachinkoBall && _activePachinkoBall->IsActive() &&
                              !_activePachinkoBall->Get<PachinkoBall>()->IsAwaitingResults();
        if (!holdsOrb && !IsDeckShuffling()) DrawBall();
        // The cleanup has just set the crits to 0, so an orb that was kept needs its forced crit
        // activated again.
        CheckForForcedCritical();
    } else if (const bool isFree = StartReloading(); isFree) {
        // After a free reload the player shoots next, so the special pegs move now. After a paid
        // one they move when this method runs again, once the enemies have had their turns.
        _pegManager->ShuffleSpecialPegs(false);
    }
    // The exchange clears the flag too, so a refresh peg hit in one turn prompts the check once.
    if (std::exchange(_hitResetPegThisTurn, false)) ReplaceSpentRefreshPegs();
}

void BattleController::ReplaceSpentRefreshPegs() {
    if (GetResetPegIndex() >= 0) return;
    if (Application::IS_DEBUG_BUILD && !_relicManager->RelicEffectActive(RelicEffect::UNPOPPABLE_PEGS)) {
        Log::Warning("We've somehow ended up with no reset potion this turn. Creating one randomly...");
    }
    _pegManager->CreateRefreshPegs();
}

// Pegs that are null, inactive or disabled don't count. The result is an index into _allPegs, or
// -1 if no refresh peg is ready to be hit.
int BattleController::GetResetPegIndex() const {
    const auto found = std::ranges::find_if(_allPegs, [](const Ref<Peg>& peg) {
        return peg && peg->pegType == Peg::PegType::RESET && peg->Object().IsActive() && !peg->IsDisabled();
    });
    return found == _allPegs.end() ? -1 : static_cast<int>(found - _allPegs.begin());
}

// Reloading

bool BattleController::StartReloading() {
    // _reloadCount rises later, in ApplyReloadEffects(), so it is still 0 here on the battle's
    // first reload, the one that can be free.
    const bool isFree = _reloadCount == 0 && _relicManager->AttemptUseRelic(RelicEffect::FREE_RELOAD);
    const int usualCost = _dedoruzurManager->EnemiesGetExtraReloadTurn() ? 2 : 1;
    _skipPlayerTurnCount = isFree ? 0 : usualCost;
    Enter(RELOAD_EFFECTS);
    return isFree;
}

void BattleController::ApplyReloadEffects() {
    // The count goes up before it is used, so the first reload deals the reload damage once and
    // the third deals it three times.
    ++_reloadCount;
    if (_relicManager->AttemptUseRelic(RelicEffect::DAMAGE_ENEMIES_ON_RELOAD)) {
        Enemy::OnAllEnemiesDamaged(RelicManager::RELOAD_DAMAGE * static_cast<float>(_reloadCount));
    }
    Enter(RELOAD_CORE);
}

void BattleController::Reload() {
    // The damage dealt on reload may have set off animations, and the shuffle waits for them.
    if (_enemyManager->EnemiesAnimating()) return;
    ShuffleDeck();
    if (_skipPlayerTurnCount >= 1) {
        Enter(ATTACKING);  // with no attack in flight, this leads straight to the enemies' turn
    } else if (_enemyManager->Enemies.empty()) {
        SpawnThen(AWAITING_SHOT);
    } else {
        Enter(AWAITING_SHOT);
    }
}

void BattleController::ShuffleDeck() {
    if (_relicManager->AttemptUseRelic(RelicEffect::REFRESH_BOARD_ON_RELOAD)) ResetField();
    if (_relicManager->AttemptUseRelic(RelicEffect::STR_ON_RELOAD)) {
        _playerStatusEffectController->ApplyStatusEffect({StatusEffectType::Strength, RELOAD_STRENGTH});
    }
    if (_relicManager->AttemptUseRelic(RelicEffect::BAL_ON_RELOAD)) {
        _playerStatusEffectController->ApplyStatusEffect({StatusEffectType::Balance, RELOAD_BALANCE});
    }
    NumShotsDiscarded = 0;
    OnDeckShuffled();
    OnReloadStarted();
    _deckManager->ShuffleCompleteDeck(false);
    // The rolls come after the shuffle because they go to the orbs in the draw pile, which the
    // shuffle has just filled.
    ApplyStatChangesToOrbsOnReload();
    AttackManager::PreviousAttackDamage = 0;
}

void BattleController::ApplyStatChangesToOrbsOnReload() {
    if (!_relicManager->AttemptUseRelic(RelicEffect::RANDOMLY_ROLL_DAMAGE)) return;
    for (const auto& attack : AttacksInDrawPile()) attack->SetRandomRolledDamage();
}

// Victory and defeat

bool BattleController::CheckIfAllEnemiesAreDead() {
    // Dead enemies alone don't win the battle: a spawner with enemies still to send keeps it
    // going.
    return _enemyManager->AllValidEnemiesDead() &&
           std::ranges::none_of(_spawners, [](const auto& spawner) { return spawner->HasSpawnsLeft(); });
}

// The result is true whenever the battle is won, even if TriggerVictory() then declines because
// the player is dead, so callers stop their step in both cases.
bool BattleController::CheckVictory() {
    if (!IsWon()) return false;
    TriggerVictory();
    return true;
}

bool BattleController::IsPlayerDead() const { return _playerHealthController->CurrentHealth() <= 0; }

void BattleController::TriggerVictory() {
    if (IsPlayerDead() || HasEnded()) return;
    // StepState() does nothing in this state, so the turn stands still while the routine waits for
    // the remaining operations.
    Enter(AWAITING_POST_BATTLE_CONTROLLER);
    Run(WaitForVictoryBlockers());
}

Routine BattleController::WaitForVictoryBlockers() {
    while (_enemyManager->ongoingVictoryBlockingOperations() > 0) co_await NextFrame();
    CompleteVictory();
}

void BattleController::CompleteVictory() {
    AttackManager::PreviousAttackDamage = 0;
    // The battle is wound up before the check for a dead player, so the orb is removed and
    // OnBattleEnded raised in either case.
    EndBattle();
    if (IsPlayerDead()) return;  // by a missile that was still in the air

    _playerHealthController->EndRelicImmunity();
    OnVictory();
    const auto node = StaticGameData::currentNode;
    // Without a current node the ordinary rewards are shown, not the final sequence.
    if (node && node->isFinalNode) {
        _postBattleController->winSequence()->SetActive(true);
    } else {
        _postBattleController->Object().SetActive(true);
    }
}

void BattleController::EndBattle() {
    _criticalHitCount = 0;
    Enter(AWAITING_POST_BATTLE_CONTROLLER);
    DestroyCurrentBall();
    // The player can die after the rewards have appeared, and then they are faded out.
    if (IsPlayerDead() && _postBattleController->Object().IsActive()) _postBattleController->FadeOutRewards();
    OnBattleEnded();
}

void BattleController::HandlePlayerSelfDamageHealthLost(float amount) {
    // The count goes up before the event, so that listeners read the new total.
    ++selfDamageCount;
    OnPlayerSelfDamageHealthLost(amount);
}
