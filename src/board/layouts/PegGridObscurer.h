#pragma once

#include "board/pegs/Peg.h"

namespace Battle::PegBehaviour {

/// One cover tile of a covered grid, which may hide a peg.
class PegGridObscurer : public Component, public ContactListener {
public:
    static void Describe(Fields<PegGridObscurer>& fields);

    bool isRevealed() const { return _isRevealed; }
    /// The peg under the tile has been dealt a role, or has been replaced by a bomb.
    void PegTypeChanged(Peg::PegType type);

    Ref<Peg> assignedPeg;

private:
    bool _isRevealed = false;
};

}  // namespace Battle::PegBehaviour
