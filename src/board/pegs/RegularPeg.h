#pragma once

#include "board/pegs/PoppablePeg.h"

class Sprite;
class SpriteRenderer;
class Tween;
namespace Battle::PegBehaviour {
class RegularPegSlimeBehaviour;
}

/// The round peg that makes up most boards. It pops at its first hit, or at its second when something resists.
class RegularPeg : public PoppablePeg {
public:
    static void Describe(Fields<RegularPeg>& fields);

    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    void PegActivated(bool playAudio) override;
    bool ShouldPopPegOnHit() const override;
    bool IsDisabled() const override;
    void Reset(bool criticalHitActive) override;
    bool SupportsPegType(PegType type, SlimeType slime = SlimeType::None) const override;
    void ConvertPegToType(PegType type) override;
    void ApplySlimeToPeg(SlimeType slime) override;
    void RemoveIfCleared() override;
    float GetMagnetForce() const override;

    float bombRelicFlingForce() const { return BOMB_RELIC_FLING_FORCE; }

    /// The peg is never dealt the crit or refresh role.
    bool specialPegBlocker = false;

protected:
    void OnUpdate() override;
    void ConvertToBonusPeg() override;
    bool IsIgnoredBy(const PachinkoBall& orb) const;

    Vec3 _initialVector{1, 1, 1};
    /// An orb has just revived the peg, and its own notice of that contact must not count again.
    bool _revivedPegThisFrame = false;

private:
    /// An orb that ignores the peg still pops it, one contact short of this, and so never rests on it.
    static constexpr int BouncesToForcePop = 10;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override;
    void OnCollisionBegan(const Collision& collision) override;

    void ConvertToRegularPeg() override;
    void SoftReset() override;
    void HidePeg() override;

    void BurnOrb();
    void TakeCoatsFrom(const PachinkoBall& orb, CollisionType collisionType);
    void ScoreContact(PachinkoBall& orb, CollisionType collisionType);
    void PopPeg();
    void FinishPop();
    void ShowSlime();
    void RemoveSlime();
    void ShowRole();
    void BecomeBomb();
    void ResetRendererStatus();
    void ShowRestingSprite(bool criticalHitActive);

    Ref<Sprite> _regularSprite;
    Ref<Sprite> _previouslyClearedSprite;
    Ref<Sprite> _bonusSprite;
    Ref<Sprite> _resetSprite;
    Ref<Sprite> _critSprite;
    Ref<Sprite> _destroyedSprite;
    Ref<Sprite> _dullSprite;

    Ref<SpriteRenderer> _renderer;
    Ref<Battle::PegBehaviour::RegularPegSlimeBehaviour> _slimeBehaviour;
    Ref<Tween> _destructionSequence;
};
