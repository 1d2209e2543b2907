#pragma once

#include "board/prediction/Dummiables.h"

class BezierMeshGenerator;
class Spline;

/// Turns the `Spline` beside it into a rail of long pegs, once, when it first becomes active.
class BezierCurveManager : public Battle::PegBehaviour::NonDummyPegboardBehaviour {
public:
    static void Describe(Fields<BezierCurveManager>& fields);

    int nSegments = 25;
    float objectLengthMax = 0.7f;
    float objectLengthMin = 0.3f;
    /// When none, the one on this object.
    Ref<BezierMeshGenerator> meshGenerator;

private:
    void OnActivated() override;
    void SampleSpline(const Spline& spline);

    /// Where the pieces meet, in this object's space.
    std::vector<Vec2> objectPositions;
    std::vector<Vec2> normalPositions;
};
