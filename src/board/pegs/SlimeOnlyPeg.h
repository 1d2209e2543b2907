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
    void OnUpdate() override;
    void OnTriggerEntered(Collider& other) override;
    void ConvertToBonusPeg() override;
    void HidePeg() override;

    void Burst();
    /// What the dummy does to the copy where the real orb will burst the blob: it takes its colliders away.
    void BurstForPrediction();
    Routine EnablePoppedCollidersLater();
    void TriggerAnimators(std::string_view trigger) const;

    Ref<SpriteRenderer> _slimeRenderer;
    Ref<SpriteRenderer> _slimeShineRenderer;
    Ref<Animator> _slimeAnimator;
    Ref<Animator> _slimeShineAnimator;
    float _pachinkoBallVelocityReduction = 0.65f;

    Ref<RunningRoutine> _poppedCollidersWait;
    /// On the prediction's copy, the frame in whose prediction the dummy went through the blob. The real orb will
    /// have burst it by then, so for the rest of that prediction it slows nothing and draws no magnet.
    std::int64_t _burstByDummyInFrame = -1;
};
