// The battle's care of its pegs.

#include "battle/flow/BattleController.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/PegManager.h"
#include "run/achievements/AchievementManager.h"

using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;

void BattleController::AddPegs(const std::vector<Ref<Peg>>& pegs) {
    _allPegs.insert(_allPegs.end(), pegs.begin(), pegs.end());
    // Before the board is built there is no manager yet. The pegs then wait in _allPegs until
    // BuildBoard clears the list and searches for itself.
    if (_pegManager) _pegManager->AddPegs(pegs);
}

void BattleController::AddBombs(const std::vector<Ref<Bomb>>& bombs) {
    if (_pegManager) _pegManager->AddBombs(bombs);
}

void BattleController::HandlePegAdded(Ref<SceneObject> object) {
    const auto peg = object->Get<Peg>();
    // Bombs stay out of _allPegs, so an unexploded bomb does not keep the board from counting as
    // cleared.
    if (peg->pegType == Peg::PegType::BOMB) {
        AddBombs({peg.As<Bomb>()});
    } else {
        AddPegs({peg});
    }
}

void BattleController::ResetField(bool initialAssignment) {
    if (!initialAssignment) {
        _pegManager->ResetPegs(criticalActive());
        Peg::OnPegAudioRequest(Peg::PegType::RESET);
    }

    const auto refreshPeg = _pegManager->lastHitResetPeg();
    // The exchange empties the member before the loop, so whatever is added during a reset cannot
    // disturb the iteration.
    for (const auto& peg : std::exchange(_delayedDeathPegs, {})) {
        const auto longPeg = peg.As<LongPeg>();
        if (longPeg && peg != refreshPeg) longPeg->HardReset();
    }
    // The refresh peg just hit is not reset here but stays listed, for SettleDelayedDeathPegs to
    // deal with.
    if (refreshPeg) _delayedDeathPegs.push_back(refreshPeg);
    _pegManager->CreateRefreshPegs();

    if (!initialAssignment) {
        onRefreshPotionActivated();
    } else if (_allPegs.size() > 1) {
        _pegManager->ShuffleCritPegs();
    }
}

Routine BattleController::ResetFieldAtEndOfFrame(bool shufflePegs) {
    co_await EndOfFrame();
    ResetField();
    if (shufflePegs && _allPegs.size() > 1) _pegManager->ShuffleSpecialPegs(true);
}

/// Long pegs that were hit have stayed solid for the orb to slide along.
void BattleController::SettleDelayedDeathPegs() {
    // Three outcomes: a peg due to pop goes inactive, a disabled one merely loses its hit count,
    // and the rest are fully reset.
    for (const auto& peg : std::exchange(_delayedDeathPegs, {})) {
        const auto longPeg = peg.As<LongPeg>();
        if (!longPeg) continue;
        if (longPeg->ShouldPopPegOnHit()) {
            longPeg->SetActiveStatus(false);
        } else if (longPeg->IsDisabled()) {
            longPeg->ResetHitCount();
        } else {
            longPeg->HardReset();
        }
    }
}

void BattleController::RemoveClearedPegs() {
    // Destroyed pegs leave null entries, which the calls below would dereference.
    std::erase(_allPegs, nullptr);
    const auto isGone = [](const Ref<Peg>& peg) { return peg->Cleared() && peg->NumCoins() <= 0; };
    // Judged before the removal below changes the pegs. A cleared peg that still holds a coin
    // keeps the board from counting as empty.
    const bool isBoardEmpty = std::ranges::all_of(_allPegs, isGone);
    for (const auto& peg : _allPegs) peg->RemoveIfCleared();
    if (isBoardEmpty) AchievementManager::Grant(AchievementId::CLEAR_PEGBOARD);
}

void BattleController::CheckPegboardClearedAchievement() {
    // Looser than RemoveClearedPegs: null entries pass, coins are ignored, and no peg is removed.
    if (std::ranges::all_of(_allPegs, [](const Ref<Peg>& peg) { return !peg || peg->Cleared(); })) {
        AchievementManager::Grant(AchievementId::CLEAR_PEGBOARD);
    }
}
