/*
 * Grows a cloud of points outwards from the middle of the rectangle, using a table of cells to
 * find near neighbours quickly. Each pass picks a random point that may still grow and tries to
 * place another around it; one that fails with all its samples is dropped, and the work ends when
 * none are left.
 */
#include "board/layouts/PoissonDisc.h"

#include "board/layouts/GeneratedPegs.h"

using namespace Battle::PegBehaviour;

// A cell's diagonal equals the radius. `_cellSize` must be declared before the counts, as `CellOf`
// divides by it.
PoissonDisc::PoissonDisc(Vec2 size, float radius)
    : _size(size),
      _radius(radius),
      _cellSize(radius / std::numbers::sqrt2_v<float>),
      _columns(CellOf(size.x) + 1),
      _rows(CellOf(size.y) + 1),
      _cells(static_cast<std::size_t>(_columns) * _rows) {}

std::vector<Vec2> PoissonDisc::Scatter(Vec2 size, float radius, int samples) {
    if (radius <= 0) return {};

    PoissonDisc disc(size, radius);
    // The middle only seeds the growth and isn't itself among the results.
    std::vector<Vec2> growing{size * 0.5f};
    while (!growing.empty()) {
        const int pick = Random::Range(0, static_cast<int>(growing.size()));
        if (disc.TryAddNear(growing[pick], samples)) {
            growing.push_back(disc._points.back());
        } else {
            growing.erase(growing.begin() + pick);
        }
    }
    return std::move(disc._points);
}

bool PoissonDisc::TryAddNear(Vec2 origin, int samples) {
    for (int sample = 0; sample < samples; ++sample) {
        const Vec2 direction = ClockwiseFromTop(Random::Value() * FULL_TURN);
        const Vec2 candidate = origin + direction * Random::Range(_radius, 2 * _radius);
        if (!IsValid(candidate)) continue;

        _points.push_back(candidate);
        _cells[CellOf(candidate.y) * _columns + CellOf(candidate.x)] = _points.size();
        return true;
    }
    return false;
}

bool PoissonDisc::IsValid(Vec2 candidate) const {
    if (candidate.x < 0 || candidate.x >= _size.x || candidate.y < 0 || candidate.y >= _size.y) return false;

    // One cell spans about 0.71 of a radius, so looking one cell away would miss close points; two
    // span about 1.41.
    constexpr int REACH = 2;  // cells within one radius
    const int column = CellOf(candidate.x);
    const int row = CellOf(candidate.y);
    for (int y = std::max(row - REACH, 0); y <= std::min(row + REACH, _rows - 1); ++y) {
        for (int x = std::max(column - REACH, 0); x <= std::min(column + REACH, _columns - 1); ++x) {
            const std::size_t entry = _cells[y * _columns + x];
            if (entry != 0 && Math::Distance(_points[entry - 1], candidate) < _radius) return false;
        }
    }
    return true;
}
