// Throwing the bombs that a shot has set off.

#include "battle/attacks/BombLob.h"
#include "battle/attacks/DamageModifiers.h"
#include "battle/enemies/Behaviours.h"
#include "battle/enemies/ShieldEnemy.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/NubbinBattleAnimationController.h"
#include "battle/spawning/EnemyManager.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/PegManager.h"
#include "run/health/ScreenShaker.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

using Battle::Attacks::BombLob;
using Battle::Enemies::Enemy;
using Relics::RelicEffect;
using Relics::RelicManager;

namespace {
constexpr float SECONDS_BETWEEN_THROWS = 0.02f;
constexpr float RIGGED_SELF_DAMAGE = 3;
constexpr float INCREASED_RIGGED_SELF_DAMAGE = 5;
}  // namespace

// Both relics may apply in one battle. The result goes to ConvertPegsToBombs() as one request, and
// nothing is converted when neither relic is in use.
void BattleController::CheckRelicsForStartingBombCount() {
    int count = 0;
    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_STARTING_BOMBS))
        count = RelicManager::ADDITIONAL_BOMB_AMOUNT;
    if (_relicManager->AttemptUseRelic(RelicEffect::DOUBLE_BOMBS_ON_MAP)) {
        // The board's present bombs are matched one for one, and the relic's extra bombs count
        // twice because they are doubled too. With 4 bombs on the board and an extra amount of 2,
        // 4 + 2 * 2 = 8 pegs are converted, which makes 12, twice the 6 there would have been.
        count = static_cast<int>(Object().GetAllInChildren<Bomb>().size()) + 2 * count;
    }
    if (count > 0) _pegManager->ConvertPegsToBombs(count, false);
}

void BattleController::AwaitBombs() {
    // This runs on each update of THROW_BOMBS, so the exchange is what keeps the throwing routine
    // from starting a second time while bombs are still due.
    if (HasBombsToThrow()) {
        if (!std::exchange(_throwingBombs, true)) Run(ThrowAllBombs());
        return;
    }
    if (_throwingBombs && _enemyManager->EnemiesAnimating()) return;

    // If the blasts emptied the field, new enemies come in before the attack. Otherwise the turn
    // goes back to AWAITING_SHOT_COMPLETION, which checks for a win and then leads through
    // ChooseBombsOrAttack() to the attack, as no bombs are left.
    if (std::exchange(_throwingBombs, false) && _enemyManager->Enemies.empty()) {
        SpawnThen(BattleState::DO_ATTACK);
    } else {
        Enter(BattleState::AWAITING_SHOT_COMPLETION);
    }
}

Routine BattleController::ThrowAllBombs() {
    // The flag is cleared and the listener added before OnBombThrown is raised, so that a lob
    // point reported at once is not lost.
    _lobPointReached = false;
    Listen(NubbinBattleAnimationController::OnLobPoint, &BattleController::HandleLobPoint);
    OnBombThrown();
    while (!_lobPointReached) co_await EndOfFrame();
    NubbinBattleAnimationController::OnLobPoint.Remove(this, &BattleController::HandleLobPoint);

    // OnBombDeath() lowers the two members while this loop is still throwing, so the number is
    // fixed beforehand. Rigged bombs go first: with 2 rigged and 3 regular ones, bombs 0 and 1 are
    // rigged and 2 to 4 are regular.
    const int rigged = _bombsToThrowRigged;
    const int total = rigged + _bombsToThrowRegular;
    for (int bomb = 0; bomb < total; ++bomb) {
        DoBombThrow(bomb < rigged, 1);
        co_await Seconds(SECONDS_BETWEEN_THROWS);
    }
    _pegManager->BombsThrown();
}

void BattleController::DoBombThrow(bool rigged, int totalThrown) {
    const auto prefab = rigged ? _tossableRiggedBombPrefab : _tossableBombPrefab;
    const auto bomb =
        Instantiate(prefab, {.position = _playerTransform->Position() + _playerTransformOffset})->Get<BombLob>();
    bomb->Shoot(_nubbinAnimationController->EatenBySlimeBoss, totalThrown);
    bomb->OnBombTossComplete.Add(this, &BattleController::OnBombDeath);
}

void BattleController::OnBombDeath(Ref<BombLob> bomb) {
    const bool rigged = bomb->isRigged;
    ++(rigged ? _bombsThrownThisBattleRigged : _bombsThrownThisBattleRegular);
    OnBombDetonated();

    // HandleEnemyDestruction() takes enemies out of the manager's list, so the blast walks a copy.
    const auto enemies = _enemyManager->Enemies;
    const auto count = static_cast<float>(enemies.size());
    const float damage = GetBombDamage(rigged);
    // The audio is shared out among the victims: four enemies get a scale of 0.25 each. With no
    // enemies the body doesn't run, so nothing is divided by zero.
    for (const auto& enemy : enemies) BlastEnemy(enemy, damage, 1 / count, rigged);
    _screenShaker->BulkDamageScreenShake(BombScreenshakeMod * _baseBombDamage * count);

    // A bomb stays due until it has landed and done its damage, which holds AwaitBombs() back
    // until the last blast.
    --(rigged ? _bombsToThrowRigged : _bombsToThrowRegular);
    if (rigged) {
        const bool wasBlocked = std::exchange(_screenShaker->blocked, true);  // the blast has shaken the screen already
        _playerHealthController->DealSelfDamage(GetRiggedBombSelfDamage());
        _screenShaker->blocked = wasBlocked;
    }
}

void BattleController::BlastEnemy(Ref<Enemy> enemy, float damage, float audioScale, bool rigged) {
    const auto blast = [&](Enemy& victim) {
        // The relic lifts a modifier below 1 up to 1 and leaves a higher one alone: 0.5 becomes 1,
        // while 1.5 stays 1.5.
        const bool ignoresResistance = _relicManager->RelicEffectActive(RelicEffect::NO_DAMAGE_REDUCTION);
        victim.Damage(damage, false, audioScale,
                      ignoresResistance ? std::max(victim.bombDamageMod, 1.0f) : victim.bombDamageMod);
    };
    blast(*enemy);
    // A raised shield takes the full blast as well as its bearer, each with its own bomb modifier.
    if (const auto bearer = enemy.As<ShieldEnemy>(); bearer && bearer->shield()) blast(*bearer->shield());

    if (!enemy->IsDead() && _relicManager->AttemptUseRelic(RelicEffect::BOMBS_APPLY_BLIND)) {
        enemy->ApplyStatusEffect({Battle::StatusEffects::StatusEffectType::Blind, 1});
    }
    // This is outside the test for survivors, so an enemy killed by the blast is told of the hit
    // too.
    if (const auto fuel = enemy->Get<Battle::EnemyBehaviours::EnemyAddStrengthOnBombDetonate>())
        fuel->HandleBombHit(rigged);
}

float BattleController::GetBombDamage(bool rigged) {
    float damage = rigged ? _baseRiggedBombDamage : _baseBombDamage;
    // The ladder's values replace the base before the relics add to it, so the bonuses still count
    // in full.
    if (_dedoruzurManager->DecreasedBombDamage()) damage = rigged ? _dedoruzurRiggedBombDamage : _dedoruzurBombDamage;

    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_BOMB_DAMAGE))
        damage += RelicManager::ADDITIONAL_BOMB_DAMAGE;
    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_BOMB_DAMAGE2))
        damage += RelicManager::ADDITIONAL_BOMB_DAMAGE2;
    if (_relicManager->AttemptUseRelic(RelicEffect::BOMBS_RESPAWN))
        damage += RelicManager::BOMBS_RESPAWN_DAMAGE_REDUCTION;
    // Doubling comes after the additions and so covers them: a base of 10 with a bonus of 4 gives
    // 28, not 24.
    if (rigged && _relicManager->AttemptUseRelic(RelicEffect::ALL_BOMBS_RIGGED)) damage *= 2;
    return std::max(damage, 0.0f);
}

float BattleController::GetRiggedBombSelfDamage() const {
    using Battle::Attacks::DamageModifiers::ReduceRiggedDamageThisTurn;
    const float damage = _dedoruzurManager->IncreasedRiggedDamage() ? INCREASED_RIGGED_SELF_DAMAGE : RIGGED_SELF_DAMAGE;
    const auto padding = _activePachinkoBall ? _activePachinkoBall->Get<ReduceRiggedDamageThisTurn>() : nullptr;
    // The reduction can't turn the damage into a gain: 5 less 2 leaves 3, but 3 less 4 leaves 0.
    // Without an orb in play, or without the component on it, the full amount applies.
    return padding ? std::max(damage - static_cast<float>(padding->reductionAmount), 0.0f) : damage;
}
