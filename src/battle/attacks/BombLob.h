#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class Tween;

namespace Battle::Attacks {

/// A bomb that the player's character has thrown. It explodes where it lands.
class BombLob : public Component, public ContactListener {
public:
    static inline Event<> OnBombExplosionPoint;

    static void Describe(Fields<BombLob>& fields);

    /// A character that a boss has swallowed throws short.
    void Shoot(bool inBoss, int totalThrown);

    Event<Ref<BombLob>> OnBombTossComplete;
    Vec2 detonateVolMinMax{0.1f, 0.5f};
    Vec2 bombThrowForceMin{160, 180};
    Vec2 bombThrowForceMax{180, 220};
    bool isRigged = false;

private:
    void OnCollisionBegan(const Collision&) override { Land(); }
    void Rotate();
    Routine BurnFuse();
    void Land();
    Routine Explode();

    Ref<SceneObject> _casing;
    Ref<Tween> _rotateTween;
    bool _hasLanded = false;
};

}  // namespace Battle::Attacks
