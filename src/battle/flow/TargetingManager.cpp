/*
 * Holds one target and changes it on clicks, on the left and right actions and by automatic
 * choice. SetTargetingStatus opens or closes the player's choice and then fills an empty place
 * through AutoSelect; a fired shot closes the choice again. Pegs, heals and outside requests all
 * deal their damage through AttemptDamageTargetedEnemy. Initialize has to run first, since the
 * other steps use the managers it stores.
 */
#include "battle/flow/TargetingManager.h"

#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"
#include "common/InputAction.h"
#include "hud/deck/EnemyInfoElement.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "run/relics/RelicManager.h"

namespace Battle {

using Enemies::Enemy;
using Relics::RelicEffect;

namespace {

/// Further than any two enemies stand apart.
constexpr float WRAP_DISTANCE = 40;

// The tolerance grows with the values: about 0.000005 around 5. Against exactly 0 only 0 itself
// matches.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

/// Gives whichever of two enemies comes first after the target. Going left mirrors going right in both axes.
Ref<Enemy> CompareEnemiesForPosition(Ref<Enemy> target, Ref<Enemy> a, Ref<Enemy> b, bool toTheRight) {
    const auto placeOf = [&](Ref<Enemy> enemy) {
        return Vec2(enemy->Object().Position()) * (toTheRight ? 1.0f : -1.0f);
    };
    // Enemies already passed are moved 40 further on, so they sort behind those still ahead. Going
    // right from x 2, an enemy at 5 keeps the key 5 and one at -3 gets 37, so 5 comes first. If
    // only -3 and -1 are left, the keys are 37 and 39 and the choice wraps to the leftmost.
    const auto keyOf = [from = placeOf(target)](Vec2 place) {
        const bool isPassed = Approximately(place.x, from.x) ? place.y > from.y : place.x < from.x;
        return isPassed ? place.x + WRAP_DISTANCE : place.x;
    };
    const float keyA = keyOf(placeOf(a));
    const float keyB = keyOf(placeOf(b));
    // Within one column the higher place wins, which is the nearest one below when going right.
    // Places are negated for going left, so there it is the nearest above.
    const bool aComesFirst = Approximately(keyA, keyB) ? placeOf(a).y > placeOf(b).y : keyA < keyB;
    return aComesFirst ? a : b;
}

}  // namespace

REGISTER_TYPE(TargetingManager);

void TargetingManager::Initialize(Ref<EnemyManager> enemyManager, Ref<Relics::RelicManager> relicManager,
                                  Vec2 playerPosition) {
    _enemyManager = enemyManager;
    _relicManager = relicManager;
    _playerPosition = playerPosition;
}

void TargetingManager::OnActivated() {
    Listen(Enemy::OnEnemyClicked, &TargetingManager::AttemptSetEnemyAsTarget);
    Listen(EnemyInfoElement::OnEnemyInfoElementClicked, &TargetingManager::AttemptSetEnemyAsTarget);
    Listen(PachinkoBall::OnShotFired, &TargetingManager::StopTargetingOnFire);
    Listen(Peg::OnPegActivated, &TargetingManager::HandlePegActivated);
    Listen(PlayerHealthController::OnPlayerHealed, &TargetingManager::HandlePlayerHealed);
    Listen(OnDamageTargetedEnemy, &TargetingManager::ExternalDamageTargetedRequest);
}

void TargetingManager::OnFirstRun() {
    for (const auto& enemy : _enemyManager->Enemies) {
        // Forced, because _canTarget starts out false. Among several default enemies the last one
        // wins, and a locking enemy ends the search because no later one could replace it.
        if (enemy->targetLock || enemy->targetByDefault) SetEnemyAsTarget(enemy, true);
        if (enemy->targetLock) break;
    }
}

void TargetingManager::OnUpdate() {
    if (!_canTarget) return;
    if (Input::WasPressed(InputAction::TargetLeft)) {
        Cycle(false);
    } else if (Input::WasPressed(InputAction::TargetRight)) {
        Cycle(true);
    }
}

void TargetingManager::Cycle(bool toTheRight) {
    // With no other enemy to move to, the result is empty and the present target stays.
    if (const auto next = _target ? GetNextEnemy(_target, toTheRight) : GetClosestEnemy())
        AttemptSetEnemyAsTarget(next);
}

void TargetingManager::SetTargetingStatus(bool canTarget, TargetingType targetingType) {
    _canTarget = canTarget;
    _targetingType = targetingType;
    AutoSelect();
}

void TargetingManager::SetEnemyAsTarget(Ref<Enemy> enemy, bool force) {
    if (!_canTarget && !force) return;
    // This check comes after the permission check, so the lock shakes only for a choice that would
    // otherwise have been allowed. ClearTarget does not look at the lock.
    if (_target && _target->targetLock) {
        _target->ShakeLockedTargetUI();
        return;
    }
    ClearTarget();
    _target = enemy;
    if (_target) _target->ToggleTargetedUI(true);
}

void TargetingManager::ClearTarget() {
    // _target is emptied before the old enemy's markers are switched off, so code reached from
    // that call already sees no target.
    if (const auto target = std::exchange(_target, nullptr)) target->ToggleTargetedUI(false);
}

void TargetingManager::RemoveDeadEnemyFromTargets(Ref<Enemy> enemy) {
    if (enemy == _target) ClearTarget();
}

bool TargetingManager::HasLivingTarget() const { return _target && !_target->IsDead(); }

void TargetingManager::AutoSelect() {
    const bool onlyFlyersLeft = _enemyManager->FlyingEnemyCount() >= 1 && _enemyManager->GroundEnemyCount() == 0;
    // For spells, or when only flyers are left, the target is kept for as long as its object is
    // active. In other cases it is enough that it lives.
    if (_target && (_targetingType == TargetingType::SPELL || onlyFlyersLeft)) {
        if (_target->Object().IsActive()) return;
        ClearTarget();
    }
    if (!HasLivingTarget()) SetEnemyAsTarget(GetClosestEnemy(), true);
}

Ref<Enemy> TargetingManager::GetClosestEnemy() const {
    // Enemies that lock the target come before all others.
    const auto rank = [this](Ref<Enemy> enemy) {
        // Pairs compare by their first part, and false sorts before true. A locking enemy 9 away
        // thus beats an ordinary one 2 away. Only the distance in x counts, and on a tie the
        // earlier enemy in the list stays.
        return std::pair(!enemy->targetLock, std::abs(enemy->Object().Position().x - _playerPosition.x));
    };
    Ref<Enemy> closest;
    for (const auto& enemy : _enemyManager->Enemies) {
        if (enemy->IsDead() || enemy->untargetable || enemy->ignoreAutoTarget) continue;
        if (!closest || rank(enemy) < rank(closest)) closest = enemy;
    }
    return closest;
}

Ref<Enemy> TargetingManager::GetNextEnemy(Ref<Enemy> target, bool toTheRight) const {
    Ref<Enemy> next;
    for (const auto& enemy : _enemyManager->Enemies) {
        if (enemy == target || enemy->untargetable) continue;
        // One pass keeps the better of each pair. The keys depend only on the fixed target, so the
        // last one standing comes first of all.
        next = next ? CompareEnemiesForPosition(target, enemy, next, toTheRight) : enemy;
    }
    return next;
}

bool TargetingManager::AttemptDamageTargetedEnemy(float damage) {
    if (!HasLivingTarget()) AutoSelect();
    // A copy, since _target may be changed by what the damage sets off, and the health check below
    // must still look at the enemy that was hit.
    const auto victim = _target;
    if (!victim) return false;
    // Fractions are cut off: 2.7 deals 2. A damage of 0.5 deals 0 and still counts as a hit in the
    // result.
    victim->SimpleDamage(std::floor(damage));
    if (victim->CurrentHealth == 0) ClearTarget();
    return true;
}

void TargetingManager::HandlePegActivated() {
    if (_relicManager->AttemptUseRelic(RelicEffect::DAMAGE_TARGETED_PEG_HITS)) AttemptDamageTargetedEnemy(1);
    // The two relics work separately, so with both a peg can hit twice, and the second hit may
    // find a new target if the first one killed. The heal is asked for only when somebody was
    // there to hurt.
    if (_relicManager->AttemptUseRelic(RelicEffect::LIFESTEAL_PEG_HITS) && AttemptDamageTargetedEnemy(1)) {
        PlayerHealthController::OnExternalHealRequested(1);
    }
}

void TargetingManager::HandlePlayerHealed(float amount) {
    // The amount is tested first, so that an empty heal does not use the relic.
    if (amount > 0 && _relicManager->AttemptUseRelic(RelicEffect::DAMAGE_TARGETED_ON_HEAL)) {
        AttemptDamageTargetedEnemy(amount * Relics::RelicManager::DMG_ON_HEAL_MULT);
    }
}

}  // namespace Battle
