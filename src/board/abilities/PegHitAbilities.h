#pragma once

#include "battle/statuses/StatusEffect.h"
#include "board/abilities/OrbAbility.h"
#include "board/pegs/Peg.h"

namespace Battle::Pachinko::BallBehaviours {

/// Turns every so many of the pegs that the orb hits into another kind.
class ConvertHitPegs : public PegHitAbility {
public:
    static void Describe(Fields<ConvertHitPegs>& fields);

    Peg::PegType convertTo = Peg::PegType::BOMB;
    bool convertsFirstPeg = false;
    int hitsUntilConversion = 8;

private:
    void OnLoaded() override;
    void HandlePegHit(Ref<Peg> peg) override;

    EveryNth _currentHits;
};

/// Trades the player's health for a status, at every so many hits on regular pegs.
class SelfDamageAndBuffOnPegsHit : public PegHitAbility {
public:
    static void Describe(Fields<SelfDamageAndBuffOnPegsHit>& fields);

    float selfDamage = 3;
    float numberOfPegs = 20;
    StatusEffects::StatusEffectType effectType = StatusEffects::StatusEffectType::Strength;
    int intensity = 1;

private:
    void OnLoaded() override;
    void HandlePegHit(Ref<Peg> peg) override;

    EveryNth _currentHits;
};

}  // namespace Battle::Pachinko::BallBehaviours
