#pragma once

#include "board/prediction/Dummiables.h"

// Helpers for laying a board out. They work when the content is loaded, and none of them has a part in play.

/// Moves its object to the nearest grid point when the content is loaded.
class SnapToGrid : public Component {
public:
    static void Describe(Fields<SnapToGrid>& fields);

    bool ShouldSnap = false;
    float gridWidth = 0.5f;

private:
    void OnLoaded() override;
    void OnFirstRun() override { SetEnabled(false); }
};

namespace Utils {

/// Turns a rail by its authored angle once more, at its first run.
class RotateLongPegsToMatchEditor : public Component {
private:
    void OnFirstRun() override;
};

}  // namespace Utils

namespace Battle::PegBehaviour {

/// Adds a row of pegs when loaded; on request, replaces its children with the row. The board keeps them as laid by
/// hand.
class SpacedPegSpawner : public NonDummyPegboardBehaviour {
public:
    static void Describe(Fields<SpacedPegSpawner>& fields);

    void CreatePegs();

    Ref<SceneObject> pegPrefab;
    int numPegs = 12;
    float distanceChange = 1.5f;
    float initialOffset = 0;

private:
    void OnLoaded() override {
        if (pegPrefab) LayRow();
    }
    void LayRow();
};

/// Adds spiral arms of pegs when loaded, and more on request. The board keeps them as laid by hand.
class SpiralPegSpawner : public NonDummyPegboardBehaviour {
public:
    static void Describe(Fields<SpiralPegSpawner>& fields);

    void CreatePegs();

    Ref<SceneObject> pegPrefab;
    int numArms = 5;
    int numPegsPerArm = 20;
    /// Radians, clockwise, from one peg of an arm to the next.
    float angleChange = 6;
    float distanceChange = 0.4f;

private:
    void OnLoaded() override {
        if (pegPrefab) CreatePegs();
    }
};

}  // namespace Battle::PegBehaviour
