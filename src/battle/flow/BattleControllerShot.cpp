// From the firing of an orb to its attack.

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackManager.h"
#include "battle/attacks/SelfDamage.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/TargetingManager.h"
#include "board/abilities/PersistentOrb.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "common/ListExtensions.h"
#include "hud/bars/DamageCountDisplay.h"
#include "run/deck/DeckManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/relics/RelicManager.h"

using namespace Battle::Attacks;
using Relics::RelicEffect;
using Relics::RelicManager;

namespace {
constexpr int GUARANTEED_HITS = 5;
// Degrees. The limiter's cross looks the same after a quarter turn.
constexpr float AIM_LIMITER_STEP = 8;
constexpr float AIM_LIMITER_PERIOD = 90;
constexpr Vec2 CRIT_TEXT_OFFSET{0, 0.85f};
constexpr float ZERO_SQUARED_LENGTH = 1e-10f;
}  // namespace

// Firing

void BattleController::ShotFired(Vec2 aimVector) {
    Log::Info("Shot fired at {:.0f} degrees", Math::AngleOf(aimVector));
    // While navigating, a shot has no turn to advance and no tally to start, so none of the steps
    // below apply.
    if (IsNavigating()) return;
    const auto ball = _activePachinkoBall->Get<PachinkoBall>();

    _playerHealthController->HideSelfDamagePreview();
    if (_relicManager->AttemptUseRelic(RelicEffect::MINIMUM_PEGS)) {
        // These hits go through AddPeg() like real ones, so the boosts for a hit's weight apply to
        // them too.
        for (int hit = 0; hit < GUARANTEED_HITS; ++hit) AddPeg(1, 0);
    }

    Enter(BattleState::AWAITING_SHOT_COMPLETION);
    _previousAimVector = aimVector;
    if (_relicManager->RelicEffectActive(RelicEffect::AIM_LIMITER)) {
        // The aim without the limiter's turn is stored separately, because PlaceBall() passes it
        // on together with the rotation. The rotation then advances for the next shot, not for
        // this one.
        _previousNonRotatedAimVector = ball->preRotatedAimVector();
        IncreaseAimLimiterRotation();
    }
    _pachinkoShotTimer = 0;
    _inflightRelicProcCount = 0;
    // This is the ball just fired. AdditionalPachinkoBallCreated() raises the count and
    // HandlePachinkoBallDestroyed() lowers it, and AwaitShotCompletion() waits until it reaches 0.
    _remainingPachinkoBalls = 1;

    SpendFiredOrb();
    ApplyHealthChangesOnFire();
    // EndBattle() destroys the orb in play, so the lines below must not touch it once the health
    // changes have ended the battle.
    if (HasEnded()) return;

    // Health is compared first, so the relic isn't asked for, or shown, while the player is above
    // the threshold.
    if (_playerHealthController->playerHealthPercent() <= RelicManager::GUARANTEED_CRIT_HEALTH_PERCENT &&
        _relicManager->AttemptUseRelic(RelicEffect::LOW_HEALTH_GUARANTEED_CRIT)) {
        ActivateCrit();
        ShowCrit(ball->Object().Position());
    }
    _deckManager->ModifyStatsOnFire(_activePachinkoBall);
}

// A turn of 90 degrees looks the same, so the angle is wrapped to stay within 45 degrees either
// way. Rising in steps of 8 it reaches 40, then 48, which becomes 48 - 90 = -42, and climbs again
// from there.
void BattleController::IncreaseAimLimiterRotation() {
    _currentAimLimiterRotation += _aimLimiterRotationDirection * AIM_LIMITER_STEP;
    if (std::abs(_currentAimLimiterRotation) >= AIM_LIMITER_PERIOD / 2) {
        _currentAimLimiterRotation -= Math::Sign(_currentAimLimiterRotation) * AIM_LIMITER_PERIOD;
    }
}

/// A persistent orb is spent by its first shot only.
void BattleController::SpendFiredOrb() {
    const auto attack = _activePachinkoBall->Get<Attack>();
    const auto persistent = _activePachinkoBall->Get<Battle::Pachinko::PersistentOrb>();
    const int level = persistent ? persistent->modifiedPersistLevel() : 0;
    // The remainder is already one below the level at the first shot. At level 3 the first shot
    // has 2 left, and 2 + 1 matches; the second has 1 left and returns here. A level of 0 skips
    // the comparison, which matters because persistent may then be null.
    if (!attack || (level > 0 && level != persistent->remainingPersistence + 1)) return;

    // Exhausting takes precedence when both flags are set, and then the orb leaves just the battle
    // deck.
    if (attack->ExhaustOnFire) {
        _deckManager->RemoveOrbFromBattleDeck(_activePachinkoBall);
    } else if (attack->DestroyOnFire) {
        RemoveOrbFromDeck();
    }
}

void BattleController::ApplyHealthChangesOnFire() {
    const auto orb = _activePachinkoBall;
    if (const auto change = orb->Get<AdjustMaxHPOnFire>())
        _playerHealthController->AdjustMaxHealth(change->maxHPChange);
    // The change of maximum health may already have ended the battle, in which case the orb's own
    // cost is no longer charged.
    if (HasEnded()) return;
    if (const auto cost = orb->Get<AttackDamagesSelf>()) DamageOrHealPlayer(cost->selfDamage, cost->blockable);
}

// Counting

float BattleController::damageMultiplier() const {
    // Starting at 1 makes an empty list neutral; factors of 2 and 1.5 give 3.
    float product = 1;
    for (const float factor : _damageMultipliers) product *= factor;
    return product;
}

// The running display, the coin damage and the final attack all work from this same tally, so the
// number shown during the shot rests on the same counts as the attack.
ShotTally BattleController::CurrentTally() const {
    return {_damageAmounts, damageMultiplier(), _damageBonus, _criticalHitCount};
}

// The two boosts multiply: a weight of 1 becomes 4 at low health with both relics. They are
// applied at the moment of the hit, so a later change of health leaves earlier hits as they were.
float BattleController::BoostedHitWeight(float weight) {
    if (_playerHealthController->playerHealthPercent() <= RelicManager::LOW_HEALTH_DOUBLE_DAMAGE &&
        _relicManager->AttemptUseRelic(RelicEffect::LOW_HEALTH_INCREASED_DAMAGE)) {
        weight *= 2;
    }
    if (_relicManager->RelicEffectActive(RelicEffect::DOUBLE_DAMAGE_HURT_ON_PEG)) weight *= 2;
    return weight;
}

void BattleController::AddPeg(float multiplier, int bonus) {
    _damageAmounts.push_back(BoostedHitWeight(multiplier));
    _damageBonus += bonus;
}

void BattleController::GrantAdditionalBasicPeg(Vec3 position, float multiplier, int bonus) {
    // With a multiplier of 0 or less, just the flat bonus is added and no hit is counted.
    if (multiplier > 0) _damageAmounts.push_back(BoostedHitWeight(multiplier));
    _damageBonus += bonus;

    // A position at the origin means that the caller has none, as with the hits that
    // FollowShotInFlight() grants. The text then appears at a moving ball, or stays at the origin
    // if there is none.
    if (glm::dot(position, position) < ZERO_SQUARED_LENGTH) {
        if (const auto orb = FindActivePachinkoBall()) position = orb->Position();
    }
    if (IsNavigating() && _relicManager->RelicEffectActive(RelicEffect::SUPER_BOOTS)) {
        _damageCountDisplay->DisplayHeal(static_cast<float>(NumPegsHit()), position);
    } else {
        ShowRunningDamage(position);
    }
}

void BattleController::ActivateCrit() {
    // The count goes up before the event and before the damage is worked out, so both already
    // include this crit.
    ++_criticalHitCount;
    onCriticalHitActivated();
    if (_relicManager->AttemptUseRelic(RelicEffect::CRIT_DAMAGES_ENEMIES) && _activePachinkoBall) {
        const auto attack = _activePachinkoBall->Get<Attack>();
        Battle::Enemies::Enemy::OnAllEnemiesDamaged(attack->GetModifiedDamagePerPeg(_criticalHitCount));
    }
}

void BattleController::ShowCrit(Vec2 position) {
    // A first crit can't stack on anything, so the relic is asked from the second one on.
    const bool stacks = _criticalHitCount > 1 && _relicManager->AttemptUseRelic(RelicEffect::CRITS_STACK);
    _damageCountDisplay->DisplayCritText(_criticalHitCount, position + CRIT_TEXT_OFFSET, stacks);
}

void BattleController::ShowRunningDamage(Vec2 position) {
    const float damage = _attackManager->GetCurrentDamage(CurrentTally(), true);
    if (_attackManager->isHeal) {
        _damageCountDisplay->DisplayHeal(damage, position);
    } else {
        _damageCountDisplay->CreateText(fmt::format("{}", damage), position, Color::WHITE, false);
    }
}

// What the board reports

void BattleController::HandlePegActivated(Peg::PegType type, Ref<Peg> peg) {
    if (!peg) return;
    // AwaitingShotCompletion() also holds while enemies spawn in the middle of a shot, so those
    // hits still count. Outside a shot and outside navigation, a refresh peg is the one kind that
    // still has an effect.
    if (!AwaitingShotCompletion() && !IsNavigating()) {
        if (type == Peg::PegType::RESET) ResetField();
        return;
    }

    // A peg may be activated several times in one shot but must be listed once, as DoAttack()
    // settles the whole list afterwards.
    if (peg->IsDelayedDeath() && !NubbinUtils::ListExtensions::Contains(_delayedDeathPegs, peg)) {
        _delayedDeathPegs.push_back(peg);
    }
    // Counting comes before any display, so that the text already includes this peg. An orb with
    // EmptyAction leaves after the count: its pegs, bombs and refreshes register, but it activates
    // no crit and shows no text.
    const bool isCrit = CountActivation(type, *peg);
    if (_activePachinkoBall && _activePachinkoBall->Has<EmptyAction>()) return;

    const Vec2 center = peg->GetCenterOfPeg();
    if (isCrit) {
        ActivateCrit();
        ShowCrit(center);
    }
    if (!IsNavigating()) {
        ShowRunningDamage(center);
    } else if (_relicManager->AttemptUseRelic(RelicEffect::SUPER_BOOTS)) {
        _damageCountDisplay->DisplayHeal(static_cast<float>(NumPegsHit()), center);
    }
}

// The result tells the caller whether to activate a crit. The activation is left to
// HandlePegActivated(), so that it can be withheld for some orbs.
bool BattleController::CountActivation(Peg::PegType type, Peg& peg) {
    switch (type) {
        case Peg::PegType::RESET: return CountRefreshPeg(peg);
        case Peg::PegType::CRIT: return CountCritPeg(peg);
        case Peg::PegType::BOMB: {
            // A bomb peg adds no hit of its own; it raises the number of bombs that
            // ThrowAllBombs() throws after the shot. Anything not known to be rigged counts as
            // regular.
            const auto bomb = Ref<Peg>(peg).As<Bomb>();
            ++(bomb && bomb->isRigged ? _bombsToThrowRigged : _bombsToThrowRegular);
            return false;
        }
        default: AddPeg(peg.DamageMultiplier, peg.buffAmount); return false;
    }
}

bool BattleController::CountRefreshPeg(Peg& peg) {
    const bool isCrit = _relicManager->AttemptUseRelic(RelicEffect::REFRESH_ALSO_CRIT);
    // At the end of the turn this flag leads to a check that the board still has a refresh peg.
    _hitResetPegThisTurn = true;
    if (_relicManager->AttemptUseRelic(RelicEffect::POTION_PEGS_COUNT)) AddPeg(peg.DamageMultiplier, peg.buffAmount);
    Run(ResetFieldAtEndOfFrame(false));
    return isCrit;
}

// Refreshing takes precedence over the relic that keeps pegs from popping, which isn't asked in
// that case. Either way the peg itself is reset, and the hit remains a crit.
bool BattleController::CountCritPeg(Peg& peg) {
    const bool refreshes = _relicManager->AttemptUseRelic(RelicEffect::CRIT_ALSO_REFRESH);
    if (refreshes) {
        _hitResetPegThisTurn = true;
        peg.Reset(true);
    } else if (_relicManager->AttemptUseRelic(RelicEffect::UNPOPPABLE_PEGS)) {
        peg.Reset(true);
        peg.AddBounce(1);
    }
    if (_relicManager->AttemptUseRelic(RelicEffect::POTION_PEGS_COUNT)) AddPeg(peg.DamageMultiplier, peg.buffAmount);
    if (refreshes) Run(ResetFieldAtEndOfFrame(false));
    return true;
}

Routine BattleController::MultihitRoutine(Peg::PegType type, Ref<Peg> peg, int level) {
    // AwaitShotCompletion() holds the turn while this is above 0. Leaving the loop early still
    // reaches the decrement below, without which the turn would hang.
    ++_ongoingMultihitAnimations;
    for (int repeat = 0; repeat < level; ++repeat) {
        co_await Seconds(MULTIHIT_DISPLAY_DELAY);
        // The peg may be destroyed during the delay.
        if (!peg) break;
        // Repeats of a refresh peg are reported as regular hits, so that they add damage without
        // refreshing the board again.
        Peg::OnPegActivated(type == Peg::PegType::RESET ? Peg::PegType::REGULAR : type, peg);
        if (peg->slimeType == Peg::SlimeType::HealSlime) Battle::PlayerHealthController::OnExternalHealRequested(1);
        peg->CheckForRelicBuff();
    }
    --_ongoingMultihitAnimations;
}

void BattleController::HandlePachinkoBallWallBounce(Vec3 position) {
    CountBounce(RelicEffect::WALL_BOUNCES_COUNT, position);
}

void BattleController::HandlePachinkoBallBouncerBounce(Vec3 position) {
    CountBounce(RelicEffect::BOUNCERS_COUNT, position);
}

void BattleController::CountBounce(RelicEffect relic, Vec3 position) {
    // While navigating there is no damage to build up, so bounces matter just for the relic that
    // turns hits into healing.
    if (IsNavigating() && !_relicManager->RelicEffectActive(RelicEffect::SUPER_BOOTS)) return;
    if (!_relicManager->AttemptUseRelic(relic)) return;
    GrantAdditionalBasicPegSimple(position);
    _relicManager->AttemptUseRelic(RelicEffect::SUPER_BOOTS);  // only to show it
}

void BattleController::AdditionalPachinkoBallCreated() {
    // Balls made outside a shot are left out, since ShotFired() restarts the count at 1.
    if (AwaitingShotCompletion()) ++_remainingPachinkoBalls;
}

void BattleController::HandlePachinkoBallDestroyed(Ref<PachinkoBall> ball) {
    if (!IsNavigating()) {
        --_remainingPachinkoBalls;
    } else if (_activePachinkoBall == &ball->Object()) {  // not one that a dud slot has replaced already
        ResetNavigationAfterFailure();
    }
}

void BattleController::HandleCoinCollected() {
    if (!_relicManager->AttemptUseRelic(RelicEffect::CONVERT_COIN_TO_DAMAGE)) return;
    // The coin deals what the shot is worth at this moment, and the tally stays as it is for the
    // attack to come.
    Battle::TargetingManager::OnDamageTargetedEnemy(_attackManager->GetCurrentDamage(CurrentTally()));
}

// The attack

/// The multipliers and the crits last until the end of the turn.
void BattleController::DoAttack() {
    NumShotsDiscarded = 0;
    _targetingManager->SetTargetingStatus(false, _attackManager->GetCurrentAttackTargetingType());
    // The tally has to be handed over before the hits and the bonus are cleared below.
    _attackManager->Attack(_targetingManager->currentTarget(), CurrentTally());
    _damageAmounts.clear();
    _damageBonus = 0;
    _remainingPachinkoBalls = 0;
    SettleDelayedDeathPegs();
}
