#pragma once

#include "board/pegs/Peg.h"

/// What round and long pegs share: they pop and come back, take slime and shields from orbs, and are dealt roles.
class PoppablePeg : public Peg {
public:
    static void Describe(Fields<PoppablePeg>& fields);

protected:
    /// The buff text is gone just before the peg that holds it.
    static constexpr float TEXT_FADE_TIME = 0.99f;

    void OnCreated() override;
    void OnActivated() override;

    /// The look while a critical hit is active, and the way back from it.
    virtual void ConvertToBonusPeg() = 0;
    virtual void ConvertToRegularPeg() = 0;
    /// At the end of each turn.
    virtual void SoftReset() = 0;
    bool IsResetAtTurnEnd() const;

    /// Switches the colliders of a standing peg; the special one goes off either way.
    void SetStanding(bool standing);
    void SetPoppedColliders(bool on);
    /// The part of a reset that every kind shares.
    void ReturnToRegular();
    /// False, with a warning, for a change that is not allowed.
    bool MayConvertTo(PegType type) const;
    static void WarnOfUnsupported(PegType type);
    Ref<SceneObject> MakeBomb();

    bool TakesSlime(SlimeType slime) const { return SupportsPegType(PegType::SLIME_ONLY, slime); }
    /// Each is true when it coated the peg.
    bool TakeSlimeFrom(const PachinkoBall& orb);
    bool TakeHealingSlime();
    bool TakeShieldFrom(const PachinkoBall& orb);
    void SetColliderMaterial(Ref<PhysicsMaterial> material) const;

    /// Starts the change into a bomb when the relic for that fires.
    bool BombRelicFires();
    void SetBlockPopping(const PachinkoBall& orb);
    virtual bool IsSparedForItsCoins(bool dontPopPegsWithCoins, bool ignorePegsWithCoins) const;
    /// Spends a multihit level on the shield, and gives what is left of it.
    int SpendOnShield(int level);
    /// True when the orb is one that breaks shields and there was one.
    bool BreakShieldWith(const PachinkoBall& orb);
    void StartRefreshSplash();

    void FadeTextAway() const;
    void Disable() { Object().SetActive(false); }

    Ref<SceneObject> _bombPrefab;
    float _endBattleFadeTime = 1;
    Ref<PhysicsMaterial> _defaultPhysicsMat;

    bool _blockPoppingFromThisHit = false;
    bool _slimedThisHit = false;
    bool _shieldedThisHit = false;

private:
    Routine RefreshSplash();
};
