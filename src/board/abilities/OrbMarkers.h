#pragma once

#include "board/abilities/OrbAbility.h"
#include "board/pegs/Peg.h"

// Abilities without behaviour of their own: the pegs, the deck and the battle ask whether an orb carries one.

/// The orb splits in two at each of its first peg hits.
class Multiball : public OrbAbility {
public:
    static void Describe(Fields<Multiball>& fields);

    int multiballLevel = 2;

private:
    void OnLoaded() override;
};

namespace Battle::Pachinko {

/// The orb breaks, for good, at its first contact with anything but a slimed peg.
class EggPachinko : public Component {};

/// Each peg hit is worth further activations, and a bomb goes off at once.
class Multihit : public OrbAbility {
public:
    static void Describe(Fields<Multihit>& fields);

    int multihitLevel = 2;

private:
    void OnLoaded() override;
};

}  // namespace Battle::Pachinko

namespace Battle::Pachinko::BallBehaviours {

/// The orb leaves some pegs standing.
class DontPopSpecialPegsOnHit : public Component {
public:
    static void Describe(Fields<DontPopSpecialPegsOnHit>& fields);

    bool Lists(Peg::PegType type) const { return (static_cast<int>(type) & ~static_cast<int>(dontPopTheseTypes)) == 0; }

    Peg::PegType dontPopTheseTypes = Peg::PegType::CRIT;
    bool dontPopPegsWithCoins = false;
    bool ignorePegsWithCoins = false;
    /// The spared pegs are not even activated.
    bool completelyIgnore = false;
};

/// Each peg that the orb touches deals more damage from then on.
class PachinkoBuff : public OrbAbility {
public:
    static void Describe(Fields<PachinkoBuff>& fields);

    int buffAmount = 1;

private:
    void OnLoaded() override;
};

/// At each shuffle the orb becomes a copy of another orb of the deck.
class CopyOrbOnReload : public Component {};

/// Discarding the orb refreshes the board.
class RefreshBoardOnDiscard : public Component {};

/// Discarding the orb deals the crit and refresh pegs anew.
class ShuffleSpecialPegsOnDiscard : public Component {};

/// The orb breaks a peg's shield at once.
class BreakPegShieldOnHit : public Component {};

/// The pegs that the orb activates never come back.
class DestroyPegsOnHit : public Component {};

/// The orb sets a bomb off at its first hit.
class DetonateBomb : public Component {};

}  // namespace Battle::Pachinko::BallBehaviours
