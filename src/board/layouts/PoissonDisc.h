#pragma once

#include <vector>

#include "platform/core/Math.h"

/// Scatters points over a rectangle, no two nearer than a radius, until no more fit.
class PoissonDisc {
public:
    /// From (0, 0) up to `size`. More `samples` around each point pack the rectangle more tightly.
    static std::vector<Vec2> Scatter(Vec2 size, float radius, int samples);

private:
    PoissonDisc(Vec2 size, float radius);

    bool TryAddNear(Vec2 origin, int samples);
    bool IsValid(Vec2 candidate) const;
    int CellOf(float coordinate) const { return Math::FloorToInt(coordinate / _cellSize); }

    Vec2 _size;
    float _radius;
    /// Small enough that a cell holds one point at most.
    float _cellSize;
    int _columns;
    int _rows;
    /// Row by row: 1 + the index of the cell's point, or 0.
    std::vector<std::size_t> _cells;
    std::vector<Vec2> _points;
};
