#pragma once

#include "board/layouts/RandomObscuredPegGrid.h"

class Sprite;

namespace Battle::PegBehaviour {

/// One cover tile of a covered grid, which may hide a peg. It opens for good when an orb hits it.
class PegGridObscurer : public Component, public ContactListener {
public:
    using CellPegType = RandomObscuredPegGrid::CellPegType;

    static void Describe(Fields<PegGridObscurer>& fields);

    void Initialize(Ref<RandomObscuredPegGrid> grid, int x, int y);

    int x() const { return _x; }
    int y() const { return _y; }
    bool isRevealed() const { return _isRevealed; }
    /// What the open tile tells of its neighbours.
    CellPegType revealedPegType() const { return _revealedPegType; }
    CellPegType HiddenPegType() const;

    void RevealCell();
    /// A closed tile keeps its colour.
    void RecolourGridCell(CellPegType hint, Color color);
    /// The peg under the tile has been dealt a role, or has been replaced by a bomb.
    void PegTypeChanged(Peg::PegType type);

    /// Shown once the tile is open.
    Ref<Sprite> backgroundSprite;
    Ref<Peg> assignedPeg;

private:
    void OnCollisionBegan(const Collision& collision) override;

    Ref<RandomObscuredPegGrid> _pegGrid;
    int _x = 0;
    int _y = 0;
    bool _isRevealed = false;
    CellPegType _revealedPegType = CellPegType::None;
};

}  // namespace Battle::PegBehaviour
