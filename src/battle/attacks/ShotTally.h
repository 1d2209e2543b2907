#pragma once

#include <vector>

namespace Battle::Attacks {

/// What a shot has collected on the board, and so what its attack is made of.
struct ShotTally {
    /// One weight for each counted peg hit.
    std::vector<float> DmgValues;
    float DmgMult = 1;
    int DmgBonus = 0;
    int CriticalHitCount = 0;

    int Hits() const { return static_cast<int>(DmgValues.size()); }
    bool IsCritical() const { return CriticalHitCount > 0; }
};

}  // namespace Battle::Attacks
