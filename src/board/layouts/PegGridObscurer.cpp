/*
 * Ties one tile to its peg and to its grid. A live orb's hit is passed on to the hidden peg, then
 * the tile opens for good and asks the grid for a hint, which comes back through
 * `RecolourGridCell`. The grid may open neighbours in the same call, so one hit can spread over
 * many tiles. A peg that changes its role under a tile starts the same recount.
 */
#include "board/layouts/PegGridObscurer.h"

#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::PegBehaviour {
namespace {

constexpr int OPEN_SORTING_ORDER = 5;

}  // namespace

void PegGridObscurer::Describe(Fields<PegGridObscurer>& fields) {
    fields.Add("backgroundSprite", &PegGridObscurer::backgroundSprite);
}
REGISTER_TYPE(PegGridObscurer);

// Must come before the first hit, since `RevealCell` uses the grid without a check.
void PegGridObscurer::Initialize(Ref<RandomObscuredPegGrid> grid, int x, int y) {
    _pegGrid = grid;
    _x = x;
    _y = y;
}

PegGridObscurer::CellPegType PegGridObscurer::HiddenPegType() const {
    if (!assignedPeg) return CellPegType::None;

    const auto bomb = assignedPeg.As<Bomb>();
    switch (assignedPeg->pegType) {
        case Peg::PegType::REGULAR: return CellPegType::Peg;
        case Peg::PegType::BOMB: return bomb && bomb->isRigged ? CellPegType::Rigged : CellPegType::Bomb;
        case Peg::PegType::CRIT: return CellPegType::Crit;
        case Peg::PegType::RESET: return CellPegType::Refresh;
        default: return CellPegType::None;
    }
}

void PegGridObscurer::OnCollisionBegan(const Collision& collision) {
    const auto orb = collision.other.Get<PachinkoBall>();
    if (!orb || orb->IsDummy || _isRevealed) return;

    if (assignedPeg) assignedPeg->DoPegCollision(orb, Peg::CollisionType::COLLIDER);
    RevealCell();
}

void PegGridObscurer::RevealCell() {
    // Set before the grid is called: the grid would otherwise take this tile for closed, and
    // `RecolourGridCell` would refuse the colour.
    _isRevealed = true;
    Get<Collider>()->SetEnabled(false);

    const auto renderer = Get<SpriteRenderer>();
    renderer->sprite = backgroundSprite;
    renderer->sortingLayer = "PegBoardBg";
    renderer->sortingOrder = OPEN_SORTING_ORDER;
    _pegGrid->HandlePoppedGridCell(*this, true);
}

void PegGridObscurer::RecolourGridCell(CellPegType hint, Color color) {
    if (!_isRevealed) return;
    _revealedPegType = hint;
    Get<SpriteRenderer>()->color = color;
}

void PegGridObscurer::PegTypeChanged(Peg::PegType type) {
    // A role may be dealt before the tile has its grid.
    if (!_pegGrid) return;

    // The role has come from some other peg, whose neighbours still show it.
    if (type == Peg::PegType::CRIT) _pegGrid->RecheckAllCellsOfPegType(CellPegType::Crit);
    if (type == Peg::PegType::RESET) _pegGrid->RecheckAllCellsOfPegType(CellPegType::Refresh);
    _pegGrid->HandlePoppedGridCell(*this, true);
}

}  // namespace Battle::PegBehaviour
