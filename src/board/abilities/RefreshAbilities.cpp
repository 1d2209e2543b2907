/*
 * Orb abilities that reset the battle's field, deal its special pegs anew, or answer a refresh
 * with a status or damage. The two driven by peg hits count them in HandlePegHit and act through
 * the BattleController found in the scene, up to a limit kept in the ability itself. The status
 * ability counts the refresh event instead, and the self-damage ability hooks the peg manager's
 * event just around its own reset. OnLoaded copies thresholds and limits into the orb's
 * parameters.
 */
#include "board/abilities/RefreshAbilities.h"

#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/abilities/PersistentOrb.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegManager.h"
#include "common/LocParamKeys.h"
#include "frontend/menu/MainMenuRandomOrbDrop.h"
#include "run/health/PlayerHealthController.h"

namespace Battle::Pachinko::BallBehaviours {
namespace {

// The battle is looked up at each call, so without one in the scene the request does nothing.
void RefreshBattleBoard() {
    if (const auto battle = Scenes::Find<BattleController>()) battle->ResetField(false);
}

}  // namespace

REGISTER_TYPE(RefreshBoardOnPachinkoExit);

void RefreshBoardOnPachinkoExit::RequestRefresh() { RefreshBattleBoard(); }

void RefreshBoardOnPegHits::Describe(Fields<RefreshBoardOnPegHits>& fields) {
    fields.Add("refreshesOnFirstHit", &RefreshBoardOnPegHits::refreshesOnFirstHit)
        .Add("hitsUntilRefresh", &RefreshBoardOnPegHits::hitsUntilRefresh)
        .Add("refreshLimit", &RefreshBoardOnPegHits::refreshLimit);
}
REGISTER_TYPE(RefreshBoardOnPegHits);

void RefreshBoardOnPegHits::OnLoaded() {
    SetOrbParameter(*this, "REFRESH_PEG_COUNT", hitsUntilRefresh);
    SetOrbParameter(*this, "REFRESH_LIMIT", refreshLimit);
}

// The opening refresh bypasses _currentHits, so that hit is not part of the first group. With
// refreshesOnFirstHit and hitsUntilRefresh 7, refreshes come at regular hits 1, 8 and 15; without
// it, at 7 and 14.
void RefreshBoardOnPegHits::HandlePegHit(Ref<Peg> peg) {
    if (peg->pegType != Peg::PegType::REGULAR) return;

    if (refreshesOnFirstHit && !_hasHitFirstPeg) {
        _hasHitFirstPeg = true;
        RefreshBattleBoard();
    } else if (_refreshCount < refreshLimit && _currentHits.Count(hitsUntilRefresh)) {
        // The limit is tested before the counter, so hits are no longer counted once it is
        // reached.
        ++_refreshCount;
        RefreshBattleBoard();
    }
}

void ShuffleSpecialPegsOnHit::Describe(Fields<ShuffleSpecialPegsOnHit>& fields) {
    fields.Add("hitsUntilRefresh", &ShuffleSpecialPegsOnHit::hitsUntilRefresh)
        .Add("refreshPerShotLimit", &ShuffleSpecialPegsOnHit::refreshPerShotLimit);
}
REGISTER_TYPE(ShuffleSpecialPegsOnHit);

void ShuffleSpecialPegsOnHit::OnLoaded() {
    SetOrbParameter(*this, LocParamKeys::SHUFFLE_HITS, hitsUntilRefresh);
    SetOrbParameter(*this, "SHUFFLE_LIMIT", refreshPerShotLimit);
}

// Hits on pegs of every type are counted, but only a regular one sets off the deal. With a
// threshold of 5, a fifth hit on a crit peg leaves the count at 5, and a regular sixth hit then
// shuffles.
void ShuffleSpecialPegsOnHit::HandlePegHit(Ref<Peg> peg) {
    if (_numShuffles >= refreshPerShotLimit) return;
    // A deal waits for a regular peg, or it would take the role from the very peg being hit.
    if (++_currentHits < hitsUntilRefresh || peg->pegType != Peg::PegType::REGULAR) return;

    // Hits beyond the threshold are dropped, not carried into the next group.
    _currentHits = 0;
    ++_numShuffles;
    if (const auto battle = Scenes::Find<BattleController>()) battle->pegManager()->ShuffleSpecialPegs(true);
}

void GainStatusEffectOnRefresh::Describe(Fields<GainStatusEffectOnRefresh>& fields) {
    fields.Add("statusEffect", &GainStatusEffectOnRefresh::statusEffect)
        .Add("intensity", &GainStatusEffectOnRefresh::intensity)
        .Add("numberOfRefreshToTrigger", &GainStatusEffectOnRefresh::numberOfRefreshToTrigger);
}
REGISTER_TYPE(GainStatusEffectOnRefresh);

void GainStatusEffectOnRefresh::OnLoaded() { SetOrbParameter(*this, "NUMBER_OF_REFRESH", numberOfRefreshToTrigger); }

void GainStatusEffectOnRefresh::OnActivated() {
    Listen(BattleController::onRefreshPotionActivated, &GainStatusEffectOnRefresh::HandleRefresh);
}

void GainStatusEffectOnRefresh::HandleRefresh() {
    // Count must stay last, because it advances the counter: refreshes on a dummy or while the orb
    // is not firing must not bring the status nearer.
    if (IsOnDummy() || !Orb()->IsFiring() || !_currentRefreshCounter.Count(numberOfRefreshToTrigger)) return;
    StatusEffects::PlayerStatusEffectController::OnStatusEffectsAdded({{statusEffect, intensity}});
}

void RefreshBoardOnDrawAndDamageSelf::Describe(Fields<RefreshBoardOnDrawAndDamageSelf>& fields) {
    fields.Add("minusTotal", &RefreshBoardOnDrawAndDamageSelf::minusTotal);
}
REGISTER_TYPE(RefreshBoardOnDrawAndDamageSelf);

void RefreshBoardOnDrawAndDamageSelf::OnActivated() {
    if (Scenes::Find<BattleController>()) {
        Listen(Orb()->OnPachinkoBallArmed, &RefreshBoardOnDrawAndDamageSelf::RefreshBoard);
    } else {
        NubbinUI::MainMenu::MainMenuRandomOrbDrop::RequestBoardReset();
        SetEnabled(false);
    }
}

// Runs when the orb is armed, and acts only while at most one persistence has been used. At a
// level of 3, a remaining value of 3 or 2 passes and 1 does not.
void RefreshBoardOnDrawAndDamageSelf::RefreshBoard() {
    const auto persistence = Get<PersistentOrb>();
    const bool isFirstDraw = persistence->remainingPersistence >= persistence->modifiedPersistLevel() - 1;
    if (!isFirstDraw) return;

    // A refresh that brings nothing back raises no event, and a later one is not this orb's to pay for.
    const auto battle = Scenes::Find<BattleController>();
    auto& onRefreshed = battle->pegManager()->OnPegsRefreshed;
    // The listener has to be in place before the reset, since it is taken off again as soon as
    // ResetField returns.
    Listen(onRefreshed, &RefreshBoardOnDrawAndDamageSelf::DamageSelf);
    battle->ResetField(false);
    onRefreshed.Remove(this, &RefreshBoardOnDrawAndDamageSelf::DamageSelf);
}

void RefreshBoardOnDrawAndDamageSelf::DamageSelf(int numRefreshed) {
    const auto battle = Scenes::Find<BattleController>();
    // Unhooking before the damage charges the player once, even if the event were raised again
    // during the same reset.
    battle->pegManager()->OnPegsRefreshed.Remove(this, &RefreshBoardOnDrawAndDamageSelf::DamageSelf);
    // With 30 pegs brought back and a minusTotal of 5, the damage is 25.
    battle->PlayerHealthController()->DealSelfDamage(static_cast<float>(numRefreshed - minusTotal));
}

}  // namespace Battle::Pachinko::BallBehaviours
