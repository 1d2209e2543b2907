#pragma once

#include "board/pegs/Peg.h"

class Bomb;
namespace Dedoruzur {
class DedoruzurManager;
}

namespace Battle {

/// The pegs of one battle's board as a whole: deals the crit and refresh roles, brings popped pegs back, and spreads
/// coins, slime, shields and bombs. The battle makes and owns it.
class PegManager : public Entity {
public:
    /// After a refresh that brought anything back, with how much.
    Event<int> OnPegsRefreshed;

    /// The ladder may be none.
    PegManager(std::vector<Ref<Peg>> allPegs, std::vector<Ref<Bomb>> bombs, Ref<Relics::RelicManager> relicManager,
               Ref<Dedoruzur::DedoruzurManager> dedoruzurManager);

    void AddPeg(Ref<Peg> peg);
    void AddPegs(const std::vector<Ref<Peg>>& pegs);
    void AddBomb(Ref<Bomb> bomb);
    void AddBombs(const std::vector<Ref<Bomb>>& bombs);
    Ref<Peg> lastHitResetPeg() const { return _lastHitResetPeg; }

    // Roles

    /// Deals the crit pegs anew, and the refresh pegs too when forced.
    void ShuffleSpecialPegs(bool forceRefresh);
    void ShuffleCritPegs();
    /// Tops the refresh pegs up to their number.
    void CreateRefreshPegs();
    void ConvertAllPegsToSpecialPeg(Peg::PegType type);
    int CountSpecialPegsOnBoard(Peg::PegType type) const;

    /// The board refresh. `crit` tells whether a critical hit is active.
    void ResetPegs(bool crit);

    // Coats

    void ApplyGoldToPegs(int numCoins);
    void ApplyEnemySlimeToPegs(Peg::SlimeType slime, int numToSlime);
    /// Gives the pegs that it shielded.
    std::vector<Ref<Peg>> ApplyShieldToRegularPegs(int numToConvert);
    int CountShieldPegsOnBoard() const;
    void BreakAllShieldPegs();

    // Bombs

    void ConvertPegsToBombs(int numToConvert, bool rigged);
    /// Gives how many it rigged.
    int ConvertRegularBombsToRigged(int numToConvert);
    void BombsThrown();

private:
    using Pegs = std::vector<Ref<Peg>>;

    void HandlePegActivated(Peg::PegType type, Ref<Peg> peg);
    int GetPegCount(Peg::PegType type) const;
    Ref<Peg> CreateSpecialPeg(Peg::PegType type);
    void CreateSpecialPegs(Pegs& dealt, Peg::PegType type);
    void ShufflePegs(Pegs& dealt, Peg::PegType type);
    /// True when the peg counts as refreshed.
    bool ResetPeg(Peg& peg, bool crit);
    bool TurnsIntoBomb(Peg& peg);
    int ResetBombs(bool crit);
    /// A copy of the pegs that still exist, since handlers may add more.
    Pegs LivingPegs() const;

    Pegs _allPegs;
    std::vector<Ref<Bomb>> _bombs;
    Ref<Relics::RelicManager> _relicManager;
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;

    /// Dealt and not yet hit.
    Pegs _resetPegs;
    Pegs _critPegs;
    /// The candidates for a role. The list is loose: each deal prunes it first.
    Pegs _nonSpecialPegs;
    Ref<Peg> _lastHitResetPeg;
};

}  // namespace Battle
