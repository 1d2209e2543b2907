#pragma once

#include "board/abilities/OrbAbility.h"

namespace Battle::Pachinko::BallBehaviours::Coins {

/// Leaves a coin on every so many of the plain pegs that the orb hits.
class AddCoinsToHitPegs : public PegHitAbility {
public:
    static void Describe(Fields<AddCoinsToHitPegs>& fields);

    bool addToFirstPeg = false;
    int hitsUntilAdd = 10;

private:
    void OnLoaded() override;
    void HandlePegHit(Ref<Peg> peg) override;
    bool Qualifies(const Peg& peg) const;

    EveryNth _currentHits;
};

/// Each coin that the orb collects counts as further peg hits.
class CoinsContributeToDamage : public PegHitAbility {
public:
    static void Describe(Fields<CoinsContributeToDamage>& fields);

    int coinDmgMod = 1;

private:
    void OnLoaded() override;
    void OnActivated() override;
    void HandlePegHit(Ref<Peg> peg) override;
    Routine GrantHits(int count, Vec3 pegCenter);
};

}  // namespace Battle::Pachinko::BallBehaviours::Coins
