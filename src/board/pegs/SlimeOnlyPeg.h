#pragma once

#include "board/pegs/RegularPeg.h"

class Animator;

/// A blob of slime. Orbs pass through it and are slowed, and every touch pops it.
class SlimeOnlyPeg : public RegularPeg {
public:
    static void Describe(Fields<SlimeOnlyPeg>& fields);

    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    void PegActivated(bool playAudio) override;
    void Reset(bool criticalHitActive) override;
    bool SupportsPegType(PegType type, SlimeType slime = SlimeType::None) const override;
    void ConvertPegToType(PegType type) override;
    void RemoveIfCleared() override;
    bool ShouldEndPierce() const override { return false; }
    bool AddCoin() override;

    /// Slows an orb that is not piercing.
    void ApplySlimeVelocityReduction(Ref<PachinkoBall> orb, CollisionType collisionType) const;

private:
    void OnTriggerEntered(Collider& other) override;
    void ConvertToBonusPeg() override;
    void HidePeg() override;

    void Burst();
    Routine EnablePoppedCollidersLater();
    void TriggerAnimators(std::string_view trigger) const;

    Ref<SpriteRenderer> _slimeRenderer;
    Ref<SpriteRenderer> _slimeShineRenderer;
    Ref<Animator> _slimeAnimator;
    Ref<Animator> _slimeShineAnimator;
    float _pachinkoBallVelocityReduction = 0.65f;

    Ref<RunningRoutine> _poppedCollidersWait;
    /// The real orb will have burst the blob by the time it bounces back, so the frame's prediction is slowed only
    /// once.
    std::int64_t _burstByDummyInFrame = -1;
};
