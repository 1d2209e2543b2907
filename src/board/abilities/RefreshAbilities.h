#pragma once

#include "battle/statuses/StatusEffect.h"
#include "board/abilities/OrbAbility.h"

// Abilities that refresh the board, deal its roles anew, or profit from a refresh. Outside a battle they are idle.

namespace Battle::Pachinko::BallBehaviours {

/// Refreshes the board when the orb's flight ends.
class RefreshBoardOnPachinkoExit : public OrbAbility {
public:
    void RequestRefresh();
};

/// Refreshes the board at every so many hits on regular pegs.
class RefreshBoardOnPegHits : public PegHitAbility {
public:
    static void Describe(Fields<RefreshBoardOnPegHits>& fields);

    /// This refresh does not count against the limit.
    bool refreshesOnFirstHit = false;
    int hitsUntilRefresh = 7;
    int refreshLimit = 10;

private:
    void OnLoaded() override;
    void HandlePegHit(Ref<Peg> peg) override;

    EveryNth _currentHits;
    int _refreshCount = 0;
    bool _hasHitFirstPeg = false;
};

/// Deals the crit and refresh pegs anew at every so many peg hits.
class ShuffleSpecialPegsOnHit : public PegHitAbility {
public:
    static void Describe(Fields<ShuffleSpecialPegsOnHit>& fields);

    int hitsUntilRefresh = 5;
    int refreshPerShotLimit = 10;

private:
    void OnLoaded() override;
    void HandlePegHit(Ref<Peg> peg) override;

    int _currentHits = 0;
    int _numShuffles = 0;
};

/// Gives the player a status at every so many refreshes during the orb's flight.
class GainStatusEffectOnRefresh : public OrbAbility {
public:
    static void Describe(Fields<GainStatusEffectOnRefresh>& fields);

    StatusEffects::StatusEffectType statusEffect = StatusEffects::StatusEffectType::None;
    int intensity = 0;
    int numberOfRefreshToTrigger = 0;

private:
    void OnLoaded() override;
    void OnActivated() override;
    void HandleRefresh();

    EveryNth _currentRefreshCounter;
};

/// Refreshes the board at the first of the orb's persistent draws, for a point of health for each peg brought back.
class RefreshBoardOnDrawAndDamageSelf : public OrbAbility {
public:
    static void Describe(Fields<RefreshBoardOnDrawAndDamageSelf>& fields);

    /// So many pegs come back for free.
    int minusTotal = 0;

private:
    void OnActivated() override;
    void RefreshBoard();
    void DamageSelf(int numRefreshed);
};

}  // namespace Battle::Pachinko::BallBehaviours
