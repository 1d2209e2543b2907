#pragma once

#include "board/pegs/Peg.h"

namespace Battle::PegBehaviour {

/// Gives its peg a twin across the board's middle. A hit on either activates both.
class MirroredPeg : public Component {
public:
    static void Describe(Fields<MirroredPeg>& fields);

    /// Only the sign of x counts.
    Vec2 mirrorVector{-1, 0};
    Ref<MirroredPeg> mirrorPair;

private:
    static constexpr std::int64_t NEVER = -1;

    void OnActivated() override;
    void OnFirstRun() override;

    void CheckForPegHit(Peg::PegType type, Ref<Peg> peg);
    void MirroredHit();
    void HandleRefreshPegHit() { _frameOfHit = NEVER; }

    /// A peg that was hit in this frame ignores its twin, or the two would pass the hit back and forth.
    std::int64_t _frameOfHit = NEVER;
};

}  // namespace Battle::PegBehaviour
