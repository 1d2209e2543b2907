#pragma once

#include "board/pegs/Peg.h"

/// A peg that is only in the way: it rings when hit, scores nothing and never pops.
class IndestructiblePeg : public Peg {
public:
    void DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) override;
    void PegActivated(bool playAudio) override;
    bool IsDisabled() const override { return false; }
    void Reset(bool criticalHitActive) override;
    void ConvertPegToType(PegType type) override;
    void RemoveIfCleared() override;
    float GetMagnetForce() const override { return 0; }
};
