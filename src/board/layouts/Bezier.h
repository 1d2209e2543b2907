#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Utils {

/// One cubic span of a curve, measured so that it can be cut into pieces of nearly equal length.
class Bezier {
public:
    /// Half the thickness of a long peg.
    static constexpr float NORMAL_LENGTH = 0.2f;

    /// `nSegments` is the number of straight stretches by which the length is measured.
    Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int nSegments);

    /// `arcLengths` holds the running length at evenly spaced values of t.
    static float GetParametricValueForTargetLength(float target, std::span<const float> arcLengths);

    Vec2 Point(float t) const;
    Vec2 Derivative(float t) const;
    /// To the left of the direction of travel.
    Vec2 Normal(float t) const;
    float TotalArcLength() const { return _arcLengths.back(); }

    /// Fills `ObjectPositions` and `Normals` with where each piece starts.
    void PlaceObjectsAlongCurve(float maxLength, float minLength);

    std::vector<Vec2> ObjectPositions;
    std::vector<Vec2> Normals;

private:
    void SampleCurve(int nSegments);
    int PiecesOf(float length) const;
    float ChoosePieceLength(float maxLength, float minLength) const;

    Vec2 _p0, _p1, _p2, _p3;
    std::vector<float> _arcLengths;
};

}  // namespace Utils
