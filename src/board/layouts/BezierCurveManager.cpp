/*
 * Converts a spline into the points and normals of a rail and passes them to the mesh generator.
 * Each pair of neighbouring spline points becomes one Bezier span, and the spans' results are
 * joined in order.
 */
#include "board/layouts/BezierCurveManager.h"

#include "board/layouts/Bezier.h"
#include "board/layouts/BezierMeshGenerator.h"
#include "platform/scene/Spline.h"

void BezierCurveManager::Describe(Fields<BezierCurveManager>& fields) {
    fields.Add("nSegments", &BezierCurveManager::nSegments)
        .Add("objectLengthMax", &BezierCurveManager::objectLengthMax)
        .Add("objectLengthMin", &BezierCurveManager::objectLengthMin)
        .Add("meshGenerator", &BezierCurveManager::meshGenerator);
}
REGISTER_TYPE(BezierCurveManager);

void BezierCurveManager::OnActivated() {
    const auto spline = Get<Spline>();
    if (isDummy || !spline) return;

    SampleSpline(*spline);
    // Without its spline a later activation returns early; otherwise it would append the same
    // points again and build a second rail.
    spline->DestroyComponent();
    if (!meshGenerator) meshGenerator = Get<BezierMeshGenerator>();
    meshGenerator->GenerateMeshArray(objectPositions, normalPositions);
}

void BezierCurveManager::SampleSpline(const Spline& spline) {
    for (int to = 1; to < spline.PointCount(); ++to) {
        const Vec2 start = spline.Position(to - 1);
        const Vec2 end = spline.Position(to);
        // Tangents are offsets from their own points, so they are added to get the control points.
        Utils::Bezier span(start, start + spline.RightTangent(to - 1), end + spline.LeftTangent(to), end, nSegments);
        span.PlaceObjectsAlongCurve(objectLengthMax, objectLengthMin);
        objectPositions.insert(objectPositions.end(), span.ObjectPositions.begin(), span.ObjectPositions.end());
        normalPositions.insert(normalPositions.end(), span.Normals.begin(), span.Normals.end());

        // A span's end is the next one's start, so only the last span adds its end; doing it for
        // each would double the joints.
        if (to == spline.PointCount() - 1) {
            objectPositions.push_back(span.Point(1));
            normalPositions.push_back(span.Normal(1));
        }
    }
}
