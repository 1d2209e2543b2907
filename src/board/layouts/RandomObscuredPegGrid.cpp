/*
 * Lays out a covered board and keeps the hints on its open tiles right. Tiles are made first, then
 * pegs are put under randomly picked ones and handed to the battle. Later calls come from the
 * tiles: an opened tile has its neighbours counted, gets its colour, and may open empty
 * neighbours, which call back in turn. The tiles hold the open state and the pegs, so each recount
 * reads them afresh.
 */
#include "board/layouts/RandomObscuredPegGrid.h"

#include "board/layouts/GeneratedPegs.h"
#include "board/layouts/PegGridObscurer.h"

namespace Battle::PegBehaviour {

void RandomObscuredPegGrid::Describe(Fields<RandomObscuredPegGrid>& fields) {
    using Grid = RandomObscuredPegGrid;
    fields.Add("pegPrefabs", &Grid::pegPrefabs)
        .Add("pegTypeCounts", &Grid::pegTypeCounts)
        .Add("pegGridObscurerPrefab", &Grid::pegGridObscurerPrefab)
        .Add("numCollisionRetries", &Grid::numCollisionRetries)
        .Add("adjacentRefreshColor", &Grid::adjacentRefreshColor)
        .Add("adjacentRiggedColor", &Grid::adjacentRiggedColor)
        .Add("adjacentCritColor", &Grid::adjacentCritColor)
        .Add("adjacentBombColor", &Grid::adjacentBombColor)
        .Add("adjacentPegColor", &Grid::adjacentPegColor)
        .Add("nothingAdjacentColor", &Grid::nothingAdjacentColor);
}
REGISTER_TYPE(RandomObscuredPegGrid);

void RandomObscuredPegGrid::OnFirstRun() {
    // The prediction's copy makes no tiles or pegs of its own.
    if (isDummy) return;
    CreateTiles();
    CreatePegs();
}

void RandomObscuredPegGrid::CreateTiles() {
    const Bounds area = TakeMarkedArea(Object());
    const float cellSize = pegGridObscurerPrefab->GetInChildren<BoxCollider>()->Size().x;
    // Rounds to whole tiles: an area 7.9 wide with cells of 0.5 gives 15.8, hence 16 columns,
    // which reach slightly past the edge.
    _gridWidth = Math::RoundToInt(area.Size().x / cellSize);
    _gridHeight = Math::RoundToInt(area.Size().y / cellSize);

    for (int x = 0; x < _gridWidth; ++x) {
        for (int y = 0; y < _gridHeight; ++y) {
            const Vec3 center{area.min + cellSize * (Vec2(x, y) + 0.5f), 0};
            const auto tile =
                Instantiate(pegGridObscurerPrefab, {.parent = Object(), .position = center, .rotation = 0});
            tile->Initialize(this, x, y);
            // Filled with y running fastest, the order on which the index in `TileAt` relies.
            _pegGrid.push_back(tile);
        }
    }
}

void RandomObscuredPegGrid::CreatePegs() {
    std::vector<Ref<Peg>> pegs;
    for (std::size_t kind = 0; kind < pegPrefabs.size(); ++kind) {
        // `at` throws if there are fewer counts than templates.
        for (int i = 0; i < pegTypeCounts.at(kind); ++i) {
            const auto tile = FindFreeTile();
            if (!tile) continue;

            SceneObject& cell = tile->Object();
            tile->assignedPeg =
                Instantiate(pegPrefabs[kind], {.parent = cell, .position = cell.Position(), .rotation = 0});
            pegs.push_back(tile->assignedPeg);
        }
    }
    HandToBattle(pegs);
}

Ref<PegGridObscurer> RandomObscuredPegGrid::FindFreeTile() const {
    // Picks blindly, so a crowded grid loses more pegs: with half the tiles taken, three tries all
    // fail about one time in eight. An empty grid gives null at once.
    for (int attempt = 0; attempt < numCollisionRetries && !_pegGrid.empty(); ++attempt) {
        if (const auto tile = Random::Pick(_pegGrid); !tile->assignedPeg) return tile;
    }
    return nullptr;
}

void RandomObscuredPegGrid::HandlePoppedGridCell(PegGridObscurer& cell, bool updateNeighbours) {
    const auto neighbours = NeighboursOf(cell);
    CellPegType hint = CellPegType::None;
    for (const auto& neighbour : neighbours) {
        if (!neighbour->isRevealed()) {
            // The enum's order decides: a plain peg (1) beside a rigged bomb (3) gives the rigged
            // hint.
            hint = std::max(hint, neighbour->HiddenPegType());
        } else if (updateNeighbours) {
            // Passing false stops the recount after one ring; two open neighbours would otherwise
            // call each other without end.
            HandlePoppedGridCell(*neighbour, false);
        }
    }

    if (hint == CellPegType::None) {
        for (const auto& neighbour : neighbours) {
            // Each opened tile calls back into this method, so an empty region opens in a spread.
            // It ends because a tile is marked open before its call. The state is read again here,
            // as an earlier neighbour's spread may have opened this one. A tile with a peg stays
            // closed even if that peg counts as None.
            if (!neighbour->isRevealed() && !neighbour->assignedPeg) neighbour->RevealCell();
        }
    }
    cell.RecolourGridCell(hint, ColorOf(hint));
}

void RandomObscuredPegGrid::RecheckAllCellsOfPegType(CellPegType type) {
    for (const auto& tile : _pegGrid) {
        // Tiles that show another hint are passed over. The recount lowers the hint if the old
        // holder of the role was its only cause.
        if (tile->isRevealed() && tile->revealedPegType() == type) HandlePoppedGridCell(*tile, false);
    }
}

std::vector<Ref<PegGridObscurer>> RandomObscuredPegGrid::NeighboursOf(const PegGridObscurer& cell) const {
    std::vector<Ref<PegGridObscurer>> neighbours;
    // The range is cut at the borders, so in a grid of at least two by two a corner tile has three
    // neighbours and an inner one eight.
    for (int x = std::max(cell.x() - 1, 0); x <= std::min(cell.x() + 1, _gridWidth - 1); ++x) {
        for (int y = std::max(cell.y() - 1, 0); y <= std::min(cell.y() + 1, _gridHeight - 1); ++y) {
            if (x != cell.x() || y != cell.y()) neighbours.push_back(TileAt(x, y));
        }
    }
    return neighbours;
}

Color RandomObscuredPegGrid::ColorOf(CellPegType type) const {
    switch (type) {
        case CellPegType::None: return nothingAdjacentColor;
        case CellPegType::Peg: return adjacentPegColor;
        case CellPegType::Bomb: return adjacentBombColor;
        case CellPegType::Rigged: return adjacentRiggedColor;
        case CellPegType::Crit: return adjacentCritColor;
        case CellPegType::Refresh: return adjacentRefreshColor;
    }
    return Color::WHITE;
}

}  // namespace Battle::PegBehaviour
