#pragma once

#include "board/prediction/Dummiables.h"

namespace Battle::PegBehaviour {

class PegGridObscurer;

/// Covers the area of the sprite beside it with tiles, and hides pegs under some. An open tile takes the colour of the
/// most important peg still hidden next to it.
class RandomObscuredPegGrid : public NonDummyPegboardBehaviour {
public:
    /// In rising order of importance.
    enum class CellPegType { None = 0, Peg = 1, Bomb = 2, Rigged = 3, Crit = 4, Refresh = 5 };

    static void Describe(Fields<RandomObscuredPegGrid>& fields);

    /// Tints the tile by its neighbours, and opens them when they hide nothing.
    void HandlePoppedGridCell(PegGridObscurer& cell, bool updateNeighbours);
    void RecheckAllCellsOfPegType(CellPegType type);

    std::vector<Ref<Peg>> pegPrefabs;
    /// One count for each template.
    std::vector<int> pegTypeCounts;
    /// The width of its box collider is the size of a cell.
    Ref<PegGridObscurer> pegGridObscurerPrefab;
    /// A peg that finds no free cell in so many tries is left out.
    int numCollisionRetries = 3;

    Color adjacentRefreshColor{0, 1, 0, 1};
    Color adjacentRiggedColor{1, 0, 0, 1};
    Color adjacentCritColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color adjacentBombColor = Color::BLACK;
    Color adjacentPegColor;
    Color nothingAdjacentColor;

private:
    void OnFirstRun() override;
    void CreateTiles();
    void CreatePegs();
    Ref<PegGridObscurer> FindFreeTile() const;

    Ref<PegGridObscurer> TileAt(int x, int y) const { return _pegGrid[x * _gridHeight + y]; }
    std::vector<Ref<PegGridObscurer>> NeighboursOf(const PegGridObscurer& cell) const;
    Color ColorOf(CellPegType type) const;

    /// Column by column.
    std::vector<Ref<PegGridObscurer>> _pegGrid;
    int _gridWidth = 0;
    int _gridHeight = 0;
};

}  // namespace Battle::PegBehaviour
