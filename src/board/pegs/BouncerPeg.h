#pragma once

#include "board/pegs/Peg.h"

class SpriteRenderer;

namespace Battle {

/// A bumper that never pops: each contact scores and kicks the orb away.
class BouncerPeg : public Peg {
public:
    static void Describe(Fields<BouncerPeg>& fields);

    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    void PegActivated(bool playAudio) override;
    bool IsDisabled() const override { return _collider && !_collider->IsEnabled(); }
    void Reset(bool) override {}
    void ConvertPegToType(PegType) override {}
    void RemoveIfCleared() override {}
    float GetMagnetForce() const override { return MAGNET_REGULAR_FORCE; }
    void Disable() { Object().SetActive(false); }

    float BouncerForce = 250;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void HidePeg() override {}
    void Kick(PachinkoBall& orb) const;
    void PlayBounce() const;

    /// Of the sprite, which is a child so that the collider keeps its size.
    Vec3 _initialScale{3, 3, 3};
    Vec3 _bounceScale{3.5f, 3.5f, 3.5f};
    Ref<SpriteRenderer> _renderer;
};

/// Marks a bumper that only bounces.
class Bouncer : public Component {};

}  // namespace Battle
