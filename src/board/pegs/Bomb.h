#pragma once

#include "board/pegs/Peg.h"

class AnimationSet;
class Animator;
class AudioClip;
class PegSfx;

/// The bomb peg: one hit arms it, and the next sets it off, flings the orb and earns a throw at the enemies.
class Bomb : public Peg {
public:
    static void Describe(Fields<Bomb>& fields);

    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    /// The bomb plays its own sounds, whatever `playAudio` says.
    void PegActivated(bool playAudio) override;
    bool IsDisabled() const override { return !Object().IsActive(); }
    /// Brings back a bomb that went off in an earlier turn.
    void Reset(bool criticalHitActive) override;
    void ResetHitCount() override {}
    void ConvertPegToType(PegType type) override;
    void RemoveIfCleared() override;
    float GetMagnetForce() const override { return MAGNET_REGULAR_FORCE; }

    float bombFlingForce() const { return _bombFlingForce; }
    bool detonated() const { return _detonated; }
    bool detonatedThisTurn() const { return _detonatedThisTurn; }
    bool ShouldExplode() const { return HitCount > 1; }
    bool CanResetBomb() const { return _detonated && !_detonatedThisTurn; }

    void BombsThrown() { _detonatedThisTurn = false; }
    void CompletelyResetBomb();
    void ConvertToRigged();
    void ConvertToTrigger();
    void ConvertToCollider();

    bool isRigged = false;
    /// 1 is armed; from 2 on it has gone off.
    int HitCount = 0;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int ContactRank() const override { return ContactOrder::BOMB; }
    void OnCollisionBegan(const Collision& collision) override;

    Routine Prime();
    void SetHitCount(int count);
    void Arm();
    void Detonate();
    void Play(Ref<AudioClip> clip) const;

    Ref<PhysicsMaterial> _explodeMaterial;
    Ref<AudioClip> _bombDetonationSfx;
    std::string _animHitsKey = "NumHits";
    Ref<PegSfx> _pegSfx;
    float _bombFlingForce = 1100;
    Ref<AnimationSet> riggedAnim;

    Ref<PhysicsMaterial> _untouchedMaterial;
    Ref<Animator> _animator;
    bool _detonated = false;
    bool _detonatedThisTurn = false;
    /// A new bomb lets the contact that made it pass.
    bool _inited = false;
};
