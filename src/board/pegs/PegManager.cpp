/*
 * Deals the crit and refresh roles among the board's pegs, brings pegs back at a refresh, and
 * spreads coins, slime, shields and bombs. `_nonSpecialPegs` is the pool from which roles are
 * dealt; a dealt peg moves from it to the list of its role, and an activation takes a peg off its
 * list. ResetPegs refills the pool with standing regular pegs. The lists may hold pegs that are
 * gone or down, so they are tested before use.
 */
#include "board/pegs/PegManager.h"

#include "battle/flow/BattleController.h"
#include "battle/flow/TargetingManager.h"
#include "board/pegs/Bomb.h"
#include "common/ListExtensions.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

namespace Battle {

using namespace NubbinUtils::ListExtensions;
using PegType = Peg::PegType;
using Relics::RelicEffect;

namespace {

constexpr int USUAL_ROLE_COUNT = 2;
constexpr int COINS_FOR_A_REFRESH = 2;

/// How many more pegs of a role a relic asks for.
struct RoleChange {
    PegType role;
    RelicEffect relic;
    int change;
};
// Every active relic adds its change, so entries for the same role sum up.
constexpr RoleChange ROLE_CHANGES[] = {
    {PegType::RESET, RelicEffect::ADDITIONAL_REFRESH1, 1},
    {PegType::RESET, RelicEffect::ADDITIONAL_REFRESH2, 2},
    {PegType::RESET, RelicEffect::ADDITIONAL_REFRESH3, 3},
    {PegType::RESET, RelicEffect::REDUCE_REFRESH, -1},
    {PegType::RESET, RelicEffect::ALL_ORBS_MORBID, -1},
    {PegType::CRIT, RelicEffect::ADDITIONAL_CRIT1, 1},
    {PegType::CRIT, RelicEffect::ADDITIONAL_CRIT2, 2},
    {PegType::CRIT, RelicEffect::ADDITIONAL_CRIT3, 3},
    {PegType::CRIT, RelicEffect::CRIT_PIT, 2},
    {PegType::CRIT, RelicEffect::REDUCE_CRIT, -1},
};

bool IsStanding(Ref<Peg> peg) { return peg && !peg->IsDisabled(); }

// Tolerates empty references and leaves out pegs that are down before the test sees them.
template <class Test>
int CountStanding(const std::vector<Ref<Peg>>& pegs, Test test) {
    return static_cast<int>(
        std::ranges::count_if(pegs, [&](const auto& peg) { return IsStanding(peg) && test(*peg); }));
}

}  // namespace

PegManager::PegManager(Pegs allPegs, std::vector<Ref<Bomb>> bombs, Ref<Relics::RelicManager> relicManager,
                       Ref<Dedoruzur::DedoruzurManager> dedoruzurManager)
    : _bombs(std::move(bombs)), _relicManager(relicManager), _dedoruzurManager(dedoruzurManager) {
    AddPegs(allPegs);
    Peg::OnPegActivated.Add(this, &PegManager::HandlePegActivated);
}

void PegManager::AddPeg(Ref<Peg> peg) {
    // The pool is touched only when the peg is new to the board, so adding a peg twice cannot list
    // it twice.
    if (AddIfMissing(_allPegs, peg) && peg->pegType == PegType::REGULAR) _nonSpecialPegs.push_back(peg);
}

void PegManager::AddPegs(const Pegs& pegs) {
    for (const auto& peg : pegs) AddPeg(peg);
}

void PegManager::AddBomb(Ref<Bomb> bomb) { AddIfMissing(_bombs, bomb); }

void PegManager::AddBombs(const std::vector<Ref<Bomb>>& bombs) {
    for (const auto& bomb : bombs) AddBomb(bomb);
}

// Returns a copy, so a loop over it stays valid if `_allPegs` changes on the way.
PegManager::Pegs PegManager::LivingPegs() const {
    Pegs pegs = _allPegs;
    std::erase(pegs, nullptr);
    return pegs;
}

void PegManager::HandlePegActivated(PegType type, Ref<Peg> peg) {
    if (type == PegType::RESET) {
        // Remembered because ResetPegs must not bring back the very peg whose hit caused the
        // refresh.
        _lastHitResetPeg = peg;
        RemoveFirst(_resetPegs, peg);
    } else if (type == PegType::CRIT) {
        if (_relicManager->RelicEffectActive(RelicEffect::CRIT_ALSO_REFRESH)) _lastHitResetPeg = peg;
        RemoveFirst(_critPegs, peg);
    } else if (type == PegType::REGULAR) {
        RemoveFirst(_nonSpecialPegs, peg);
    }
}

// Roles

int PegManager::GetPegCount(PegType type) const {
    const auto& ladder = _dedoruzurManager;
    const bool isScarce = ladder && (type == PegType::RESET ? ladder->FewerRefreshPegs() : ladder->FewerCritPegs());
    // Two crit pegs, with relics for +2 and -1, make 3. A scarce refresh role with both -1 relics
    // comes to -1, which CreateSpecialPegs treats as nothing to deal.
    int count = isScarce ? USUAL_ROLE_COUNT - 1 : USUAL_ROLE_COUNT;
    for (const RoleChange& entry : ROLE_CHANGES) {
        if (entry.role == type && _relicManager->RelicEffectActive(entry.relic)) count += entry.change;
    }
    return count;
}

Ref<Peg> PegManager::CreateSpecialPeg(PegType type) {
    // This prunes the pool itself, not a copy. Regular pegs dropped here return to it at the next
    // ResetPegs if they stand.
    std::erase_if(_nonSpecialPegs, [type](const auto& peg) { return !IsStanding(peg) || !peg->SupportsPegType(type); });
    const auto peg = PickOrNone(_nonSpecialPegs);
    // An empty pool yields no peg, and the caller then deals fewer than it wanted.
    if (!peg) return nullptr;
    RemoveFirst(_nonSpecialPegs, peg);
    peg->ConvertPegToType(type);
    return peg;
}

void PegManager::CreateSpecialPegs(Pegs& dealt, PegType type) {
    // Only standing pegs count towards the goal: with 3 wanted and 1 of the dealt still up, 2 more
    // are made.
    const int missing = GetPegCount(type) - CountStanding(dealt, [](const Peg&) { return true; });
    for (int i = 0; i < missing; ++i) {
        if (const auto peg = CreateSpecialPeg(type)) dealt.push_back(peg);
    }
}

void PegManager::CreateRefreshPegs() { CreateSpecialPegs(_resetPegs, PegType::RESET); }

void PegManager::ShufflePegs(Pegs& dealt, PegType type) {
    const bool keepsOldRoles = _relicManager->AttemptUseRelic(RelicEffect::DUPLICATE_SPECIAL_PEGS);
    // Emptying the list makes the next call deal the full number. The old pegs are not back in the
    // pool yet, so the role moves to other pegs.
    const Pegs previous = std::exchange(dealt, {});
    CreateSpecialPegs(dealt, type);

    for (const auto& peg : previous) {
        // Pegs that are down wait for a refresh, and the two list tests prevent double entries.
        if (!IsStanding(peg) || Contains(_nonSpecialPegs, peg) || Contains(dealt, peg)) continue;
        if (keepsOldRoles) {
            // With the relic, the old peg keeps its role on top of the new deal, but no longer
            // counts as one of the dealt.
            peg->isBonusSpecialPeg = true;
        } else {
            peg->Reset(BattleController::criticalActive());
        }
        _nonSpecialPegs.push_back(peg);
    }
}

void PegManager::ShuffleCritPegs() { ShufflePegs(_critPegs, PegType::CRIT); }

void PegManager::ShuffleSpecialPegs(bool forceRefresh) {
    ShuffleCritPegs();
    if (forceRefresh || _relicManager->RelicEffectActive(RelicEffect::SHUFFLE_REFRESH_PEG))
        ShufflePegs(_resetPegs, PegType::RESET);
}

void PegManager::ConvertAllPegsToSpecialPeg(PegType type) {
    for (const auto& peg : LivingPegs()) {
        if (IsStanding(peg)) peg->ConvertPegToType(type);
    }
}

// Goes by the role each peg has now, so bonus pegs that have left the dealt lists are included.
int PegManager::CountSpecialPegsOnBoard(PegType type) const {
    return CountStanding(_allPegs, [type](const Peg& peg) { return peg.pegType == type; });
}

// The board refresh

void PegManager::ResetPegs(bool crit) {
    int refreshed = 0;
    for (const auto& peg : LivingPegs()) {
        if (peg != _lastHitResetPeg && ResetPeg(*peg, crit)) ++refreshed;
        // Also reached by pegs that needed no reset, which puts back those that were pruned from
        // the pool.
        if (peg->pegType == PegType::REGULAR && IsStanding(peg)) AddIfMissing(_nonSpecialPegs, peg);
    }
    // Forgotten now, so that the next refresh can bring this peg back.
    _lastHitResetPeg = nullptr;
    if (_relicManager->AttemptUseRelic(RelicEffect::BOMBS_RESPAWN)) refreshed += ResetBombs(crit);

    if (refreshed > 0) {
        if (_relicManager->AttemptUseRelic(RelicEffect::REFRESH_DAMAGES_PEG_COUNT)) {
            TargetingManager::OnDamageTargetedEnemy(static_cast<float>(refreshed));
        }
        OnPegsRefreshed(refreshed);
    }
    if (_relicManager->AttemptUseRelic(RelicEffect::CREATE_GOLD_ON_REFRESH)) ApplyGoldToPegs(COINS_FOR_A_REFRESH);
}

bool PegManager::ResetPeg(Peg& peg, bool crit) {
    // Comes before every early return, so standing pegs lose their hit count as well.
    peg.ResetHitCount();
    if (peg.pegType == PegType::DESTROYED) return false;
    if (peg.IsDisabled()) {
        // A peg that comes back as a bomb is not counted as refreshed.
        if (TurnsIntoBomb(peg)) return false;
        peg.Object().SetActive(true);
        peg.Reset(crit);
        return true;
    }
    if (!peg.IsDelayedDeath() || peg.IsSpecialPeg()) return false;
    // Read before Reset, which may end the waiting.
    const bool wasSpent = peg.IsWaitingForDeath();
    peg.Reset(crit);
    return wasSpent && !Peg::PegTypeIndestructible(peg.pegType);
}

bool PegManager::TurnsIntoBomb(Peg& peg) {
    if (!_relicManager->RelicEffectActive(RelicEffect::PEG_TO_BOMB) || !peg.SupportsPegType(PegType::BOMB))
        return false;
    // The roll comes before the attempt, so the relic is used only when a peg really turns.
    if (Random::Value() >= Relics::RelicManager::PEG_TO_BOMB_CHANCE) return false;
    _relicManager->AttemptUseRelic(RelicEffect::PEG_TO_BOMB);
    peg.ConvertPegToType(PegType::BOMB);
    return true;
}

int PegManager::ResetBombs(bool crit) {
    int count = 0;
    for (const auto& bomb : _bombs) {
        if (!bomb || !bomb->CanResetBomb()) continue;
        bomb->Reset(crit);
        ++count;
    }
    return count;
}

// Coats

void PegManager::ApplyGoldToPegs(int numCoins) {
    Shuffle(_allPegs);
    int placed = 0;
    // The first round serves only bare pegs, the second any that still take a coin. Five coins on
    // three bare pegs go 3 and then 2. Each round gives a peg at most one, so on a small board
    // some coins may not be placed.
    for (const bool bareOnly : {true, false}) {
        for (const auto& peg : _allPegs) {
            if (placed >= numCoins) return;
            if (IsStanding(peg) && (!bareOnly || peg->NumCoins() == 0) && peg->AddCoin()) ++placed;
        }
    }
}

void PegManager::ApplyEnemySlimeToPegs(Peg::SlimeType slime, int numToSlime) {
    Pegs pegs = LivingPegs();
    Shuffle(pegs);
    for (const auto& peg : pegs) {
        // The question is always asked with the lowest slime, whichever one is to be applied.
        if (!IsStanding(peg) || !peg->SupportsPegType(PegType::SLIME_ONLY, Peg::SlimeType::Slow)) continue;
        peg->ApplySlimeToPeg(slime);
        if (--numToSlime <= 0) return;
    }
}

PegManager::Pegs PegManager::ApplyShieldToRegularPegs(int numToConvert) {
    Shuffle(_allPegs);
    Pegs shielded;
    for (const auto& peg : LivingPegs()) {
        if (std::ssize(shielded) >= numToConvert) break;
        if (!peg->SupportsShielding()) continue;
        peg->ApplyShielding(true, false);
        // ApplyShielding can leave a peg bare, so only pegs that really carry a shield are
        // returned and counted.
        if (peg->shielded()) shielded.push_back(peg);
    }
    return shielded;
}

int PegManager::CountShieldPegsOnBoard() const {
    return CountStanding(_allPegs, [](const Peg& peg) { return peg.shielded(); });
}

void PegManager::BreakAllShieldPegs() {
    for (const auto& peg : LivingPegs()) peg->BreakShieldPegImmediately();
}

// Bombs

void PegManager::ConvertPegsToBombs(int numToConvert, bool rigged) {
    Shuffle(_nonSpecialPegs);
    int converted = 0;
    // Loops over a copy, because converted pegs are removed from the pool inside the loop.
    for (const auto& peg : Pegs(_nonSpecialPegs)) {
        if (converted >= numToConvert) break;
        if (!peg || !peg->SupportsPegType(PegType::BOMB)) continue;
        peg->ConvertPegToType(PegType::BOMB);
        // The bomb is looked up only after the conversion, among the peg's children.
        if (const auto bomb = peg->GetInChildren<Bomb>(); bomb && rigged) bomb->ConvertToRigged();
        RemoveFirst(_nonSpecialPegs, peg);
        ++converted;
    }
}

// Returns how many were changed, which is fewer than asked when the regular bombs run out.
int PegManager::ConvertRegularBombsToRigged(int numToConvert) {
    int converted = 0;
    for (const auto& bomb : _bombs) {
        if (converted >= numToConvert) break;
        if (!bomb || bomb->isRigged || bomb->IsDisabled()) continue;
        bomb->ConvertToRigged();
        ++converted;
    }
    return converted;
}

void PegManager::BombsThrown() {
    for (const auto& bomb : _bombs) {
        if (bomb) bomb->BombsThrown();
    }
}

}  // namespace Battle
