#pragma once

#include "board/orbs/OrbParameters.h"

class PachinkoBall;
class Peg;

/// One of the components beside an orb's `PachinkoBall` that make it the kind of orb it is. Each draw makes a new orb,
/// so whatever an ability counts lasts one shot.
class OrbAbility : public Component {
protected:
    Ref<PachinkoBall> Orb() const;
    /// True on the prediction's orb.
    bool IsOnDummy() const;
};

/// An ability that answers the peg hits of the real orb, before the peg does.
class PegHitAbility : public OrbAbility {
protected:
    void OnActivated() override;
    virtual void HandlePegHit(Ref<Peg> peg) = 0;
};

/// Tells an ability that acts on every Nth occasion when it is due.
class EveryNth {
public:
    bool Count(int period) {
        if (++_count < period) return false;
        _count = 0;
        return true;
    }

    /// With `alsoFirst`, the first occasion is due as well, and counting starts after it.
    bool Count(int period, bool alsoFirst) { return (alsoFirst && !std::exchange(_hadFirst, true)) || Count(period); }

private:
    int _count = 0;
    bool _hadFirst = false;
};
