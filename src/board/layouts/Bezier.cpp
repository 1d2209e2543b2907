/*
 * Measures a cubic curve and cuts it into pieces of equal length, with a small remainder left for
 * the last. The constructor samples the running length once; placement then picks a piece length,
 * turns each distance along the curve into a value of t through that table, and records a point
 * and a normal there.
 */
#include "board/layouts/Bezier.h"

namespace Utils {
namespace {

/// How much longer than the others the last piece may be.
constexpr float MAX_REMAINDER = 0.15f;
constexpr int LENGTHS_TO_TRY = 20;
/// A measured length that should be a whole number of pieces may fall short by rounding.
constexpr float TOLERANCE = 1e-4f;

}  // namespace

Bezier::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int nSegments) : _p0(p0), _p1(p1), _p2(p2), _p3(p3) {
    SampleCurve(nSegments);
}

Vec2 Bezier::Point(float t) const {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * _p0 + 3 * u * u * t * _p1 + 3 * u * t * t * _p2 + t * t * t * _p3;
}

Vec2 Bezier::Derivative(float t) const {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (_p1 - _p0) + 6 * u * t * (_p2 - _p1) + 3 * t * t * (_p3 - _p2);
}

// The derivative vanishes where a handle coincides with its end point, so the chord from start to
// end gives the direction instead. Travel along (1, 0) yields (0, 0.2).
Vec2 Bezier::Normal(float t) const {
    Vec2 direction = Math::Unit(Derivative(t));
    if (direction == Vec2(0, 0)) direction = Math::Unit(_p3 - _p0);
    return NORMAL_LENGTH * Vec2(-direction.y, direction.x);
}

// Stores nSegments + 1 running lengths, the first being 0, as sums of straight chords.
void Bezier::SampleCurve(int nSegments) {
    _arcLengths = {0};
    Vec2 previous = _p0;
    for (int i = 1; i <= nSegments; ++i) {
        const Vec2 point = Point(static_cast<float>(i) / static_cast<float>(nSegments));
        _arcLengths.push_back(_arcLengths.back() + Math::Distance(previous, point));
        previous = point;
    }
}

// For lengths {0, 1, 3} and a target of 2, one whole segment plus half of the next gives 1.5 of 2
// segments, so t is 0.75. A negative target gives 0, and one at or past the total gives 1. Since
// the upper entry is strictly greater than the target, the interpolated stretch has a length above
// zero even when entries repeat.
float Bezier::GetParametricValueForTargetLength(float target, std::span<const float> arcLengths) {
    const auto beyond = std::ranges::upper_bound(arcLengths, target);
    if (beyond == arcLengths.begin()) return 0;
    if (beyond == arcLengths.end()) return 1;

    const auto before = beyond - 1;
    const float segments =
        static_cast<float>(before - arcLengths.begin()) + Math::InverseLerp(*before, *beyond, target);
    return segments / static_cast<float>(arcLengths.size() - 1);
}

int Bezier::PiecesOf(float length) const { return Math::FloorToInt((TotalArcLength() + TOLERANCE) / length); }

// Tries lengths from the longest down and takes the first that leaves little over. For a curve of
// 2.0 between 0.7 and 0.3, 0.7 leaves 0.6 and 0.68 leaves 0.64, but 0.66 fits three times and
// leaves 0.02. If none fits, the last one tried stands, a twentieth of the range above the
// minimum.
float Bezier::ChoosePieceLength(float maxLength, float minLength) const {
    float length = maxLength;
    for (int step = LENGTHS_TO_TRY; step > 0; --step) {
        length = Math::Mix(minLength, maxLength, static_cast<float>(step) / LENGTHS_TO_TRY);
        const float remainder = TotalArcLength() - static_cast<float>(PiecesOf(length)) * length;
        if (remainder <= MAX_REMAINDER + TOLERANCE) break;
    }
    return length;
}

void Bezier::PlaceObjectsAlongCurve(float maxLength, float minLength) {
    const float length = ChoosePieceLength(maxLength, minLength);
    ObjectPositions.clear();
    Normals.clear();
    // Only starts are recorded, so the caller must add the curve's end. A curve shorter than the
    // chosen length records nothing.
    for (int piece = 0; piece < PiecesOf(length); ++piece) {
        const float t = GetParametricValueForTargetLength(static_cast<float>(piece) * length, _arcLengths);
        ObjectPositions.push_back(Point(t));
        Normals.push_back(Normal(t));
    }
}

}  // namespace Utils
