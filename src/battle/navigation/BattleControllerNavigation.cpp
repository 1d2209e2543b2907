// The orb that picks the next room.

#include "battle/flow/BattleController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/prediction/TrajectorySimulation.h"
#include "platform/tween/Tween.h"
#include "run/data/PegLayout.h"
#include "run/relics/RelicManager.h"

namespace {
/// A layout that asks for a coordinate no higher than this asks for none.
constexpr float LOWEST_OVERRIDE = -20;
}  // namespace

void BattleController::PreparePegsForNavigation() {
    for (const auto& peg : _allPegs) {
        if (peg) peg->Reset(false);
    }
}

void BattleController::ArmNavigationBall() {
    if (IsPlayerDead()) return;
    DestroyCurrentBall();
    _criticalHitCount = 0;
    CurrentBattleState = BattleState::NAVIGATION;

    if (_relicManager->RelicEffectActive(Relics::RelicEffect::AIM_LIMITER)) IncreaseAimLimiterRotation();
    PlaceBall(_navigationOrb, NavigationStart(), {0, 0});
    // The orb is armed only when it has finished growing, so this method returns before it can be
    // shot.
    ScaleIn(_activePachinkoBall)->Then(this, &BattleController::ArmNavigationBallForShot);
}

Vec2 BattleController::NavigationStart() const {
    const float x = _pegLayout->navXOverride;
    const float y = _pegLayout->navYOverride;
    // Each axis is decided on its own. An x of 3 with a y of -20 gives x 3 and the usual spawn
    // height, because -20 itself still counts as no request. An x that is not requested becomes 0,
    // not the spawn point's x.
    return {x > LOWEST_OVERRIDE ? x : 0, y > LOWEST_OVERRIDE ? y : pachinkoBallSpawnLocation.y};
}

void BattleController::ArmNavigationBallForShot() {
    // This runs after the tween, and the orb may have been removed in the meantime.
    if (!_activePachinkoBall) return;
    _activePachinkoBall->Get<PachinkoBall>()->Arm();
    _activePachinkoBall->Get<TrajectorySimulation>()->SetEnabled(true);
}

void BattleController::ResetNavigationAfterFailure() {
    _damageAmounts.clear();
    // Cleared pegs are taken away before the new orb is placed.
    RemoveClearedPegs();
    ArmNavigationBall();
    ResolvePlayerStatusEffects();
}
