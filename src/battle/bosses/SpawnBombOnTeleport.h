#pragma once

#include "platform/scene/Component.h"

class Bomb;

namespace Battle::PegBehaviour {

/// A place on the board where an enemy may put a bomb, which becomes its child.
class PegSpawnPosition : public Component {};

/// Puts a bomb on the board whenever the teleporter beside it retreats.
class SpawnBombOnTeleport : public Component {
public:
    static void Describe(Fields<SpawnBombOnTeleport>& fields);

    float lerpAnimTime = 0.65f;

private:
    void OnActivated() override;
    void CheckForBombSpawn();
    Ref<Bomb> PlaceBomb(SceneObject& marker) const;

    Ref<Bomb> _bombPrefab;
};

}  // namespace Battle::PegBehaviour
