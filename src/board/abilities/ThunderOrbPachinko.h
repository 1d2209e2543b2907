#pragma once

#include "board/abilities/OrbAbility.h"
#include "platform/physics/ContactListener.h"

class LineRenderer;

/// Each peg that the orb hits sends lightning on to pegs nearby.
class ThunderOrbPachinko : public OrbAbility, public ContactListener {
public:
    static void Describe(Fields<ThunderOrbPachinko>& fields);

    int numZaps = 1;
    float zapDistance = 2;
    float zapFadeTime = 0.2f;

private:
    using Chain = std::vector<Ref<Peg>>;

    void OnFirstRun() override { HideLine(); }
    void OnCollisionBegan(const Collision& collision) override;

    /// Of the pegs in reach of the chain's end, the one nearest to the orb.
    Ref<Peg> NextTarget(const Chain& hitPegs) const;
    void ShowLine(std::vector<Vec2> points);
    void HideLine() const;

    Ref<LineRenderer> _line;
};
