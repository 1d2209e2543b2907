#pragma once

#include "board/prediction/Dummiables.h"

namespace Battle::PegBehaviour {

/// A turning wheel of pegs or bombs. Its copy in the prediction turns by itself, in step with it.
class RotatingPegCircle : public NonDummyPegboardBehaviour {
public:
    static void Describe(Fields<RotatingPegCircle>& fields);

    Ref<SceneObject> pegPrefab;
    int numPegs = 15;
    float radius = 1;
    /// Degrees a second, counter-clockwise.
    float rotateSpeed = 1;

private:
    void OnFirstRun() override;
    void OnFixedUpdate() override;
};

}  // namespace Battle::PegBehaviour
