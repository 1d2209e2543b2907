#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace Battle {

namespace Enemies {
class Enemy;
}

/// Makes the enemy beside it move the launch point after every shot, and engulf the player when it gets to them.
class SlimeBoss : public Component, public ContactListener {
public:
    static void Describe(Fields<SlimeBoss>& fields);

    std::vector<Vec2> regularAimPositions;
    Vec2 eatenAimPosition{0, 0};
    float playerEatTime = 0.6f;
    Vec3 playerOffset{0.8f, 1.2f, 0};
    /// Degrees by which the engulfed player tilts.
    float playerRotation = 25;

private:
    void OnActivated() override;
    void OnTriggerEntered(Collider& other) override;
    void UpdatePachinkoPos();
    void HandleEnemyDamaged(Ref<Enemies::Enemy> enemy, float damage);

    /// None until the player is engulfed, and again once they are free.
    Ref<SceneObject> _eatenPlayer;
    float _originalY = 0;
    int _lastRegularPositionIndex = -1;
};

}  // namespace Battle
