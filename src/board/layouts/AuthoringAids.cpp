/*
 * Places objects from a few authored numbers: snapping to a grid, doubling a rail's turn, and
 * laying rows or spirals of pegs. The spawners put each peg under their own object, at an offset
 * from its position, and expose CreatePegs for use on request.
 */
#include "board/layouts/AuthoringAids.h"

#include "board/layouts/GeneratedPegs.h"

void SnapToGrid::Describe(Fields<SnapToGrid>& fields) {
    fields.Add("ShouldSnap", &SnapToGrid::ShouldSnap).Add("gridWidth", &SnapToGrid::gridWidth);
}
REGISTER_TYPE(SnapToGrid);

void SnapToGrid::OnLoaded() {
    if (!ShouldSnap) return;

    // With a gridWidth of 0.5, 1.3 becomes 2.6 steps, rounds to 3 and lands on 1.5.
    const auto snap = [this](float value) {
        return gridWidth * static_cast<float>(Math::RoundToInt(value / gridWidth));
    };
    const Vec2 position = Object().Position();
    Object().SetPosition(Vec3(snap(position.x), snap(position.y), 0));
}

namespace Utils {

REGISTER_TYPE(RotateLongPegsToMatchEditor);

// The prediction's copy is made of a rail that has already been turned.
void RotateLongPegsToMatchEditor::OnFirstRun() {
    // Rotating by the current rotation doubles it: a rail at 30 degrees ends at 60.
    if (!IsInPrediction(Object())) Object().Rotate(Object().Rotation());
}

}  // namespace Utils

namespace Battle::PegBehaviour {

void SpacedPegSpawner::Describe(Fields<SpacedPegSpawner>& fields) {
    fields.Add("pegPrefab", &SpacedPegSpawner::pegPrefab)
        .Add("numPegs", &SpacedPegSpawner::numPegs)
        .Add("distanceChange", &SpacedPegSpawner::distanceChange)
        .Add("initialOffset", &SpacedPegSpawner::initialOffset)
        .Method("CreatePegs", &SpacedPegSpawner::CreatePegs);
}
REGISTER_TYPE(SpacedPegSpawner);

// Children are cleared first, so repeated calls do not pile rows on each other. Loading calls
// LayRow directly and leaves existing children alone.
void SpacedPegSpawner::CreatePegs() {
    Object().DestroyChildren();
    LayRow();
}

void SpacedPegSpawner::LayRow() {
    for (int i = 0; i < numPegs; ++i) {
        // With the default values the first peg sits at 0 and the twelfth at 11 * 1.5 = 16.5 along
        // x.
        const Vec3 offset{initialOffset + distanceChange * static_cast<float>(i), 0, 0};
        Instantiate(pegPrefab, {.parent = Object(), .position = Object().Position() + offset});
    }
}

void SpiralPegSpawner::Describe(Fields<SpiralPegSpawner>& fields) {
    fields.Add("pegPrefab", &SpiralPegSpawner::pegPrefab)
        .Add("numArms", &SpiralPegSpawner::numArms)
        .Add("numPegsPerArm", &SpiralPegSpawner::numPegsPerArm)
        .Add("angleChange", &SpiralPegSpawner::angleChange)
        .Add("distanceChange", &SpiralPegSpawner::distanceChange)
        .Method("CreatePegs", &SpiralPegSpawner::CreatePegs);
}
REGISTER_TYPE(SpiralPegSpawner);

void SpiralPegSpawner::CreatePegs() {
    constexpr float INNER_RADIUS = 0.5f;
    for (int arm = 0; arm < numArms; ++arm) {
        // Arms share the full turn evenly: of five, the second starts at 72 degrees clockwise from
        // the top.
        float angle = FULL_TURN * static_cast<float>(arm) / static_cast<float>(numArms);
        float distance = INNER_RADIUS;
        for (int i = 0; i < numPegsPerArm; ++i) {
            const Vec3 offset{distance * ClockwiseFromTop(angle), 0};
            Instantiate(pegPrefab, {.parent = Object(), .position = Object().Position() + offset});
            // The default 6 radians is about 16 degrees short of a full turn, so neighbours in an
            // arm lie close together, each a little anticlockwise of the last. The twentieth peg
            // is at radius 0.5 + 19 * 0.4 = 8.1.
            angle += angleChange;
            distance += distanceChange;
        }
    }
}

}  // namespace Battle::PegBehaviour
