/*
 * Tells prediction objects from live ones by their scene's side flag.
 */
#include "board/prediction/Dummiables.h"

REGISTER_TYPE(Battle::Pachinko::Obstacles::DisableFromPrediction);

bool IsInPrediction(const SceneObject& object) {
    const auto scene = object.GetScene();
    return scene && scene->IsSide();
}
