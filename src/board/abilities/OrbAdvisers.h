#pragma once

#include "board/abilities/OrbAbility.h"
#include "board/pegs/Peg.h"

// Abilities that a peg or a slot consults while it handles a contact.

namespace Battle::Pachinko {

/// Slimes every so many of the pegs that the orb hits.
class PachinkoPegSlimer : public OrbAbility {
public:
    static void Describe(Fields<PachinkoPegSlimer>& fields);

    bool ShouldSlimeCurrentPeg(Ref<Peg> peg);

    int slimeEveryXPegs = 5;
    Peg::SlimeType slimeType = Peg::SlimeType::None;

private:
    void OnLoaded() override;

    EveryNth _currentHits;
};

}  // namespace Battle::Pachinko

namespace Battle::Pachinko::BallBehaviours {

/// Shields every so many of the regular pegs that the orb hits.
class CreateShieldPegsOnPegHits : public OrbAbility {
public:
    static void Describe(Fields<CreateShieldPegsOnPegHits>& fields);

    bool ShouldShieldCurrentPeg(Ref<Peg> peg);

    int hitsUntilShieldPeg = 5;

private:
    void OnLoaded() override;

    EveryNth _currentHits;
};

/// Slots send the orb back to the top, a limited number of times.
class TeleportToTop : public OrbAbility {
public:
    static void Describe(Fields<TeleportToTop>& fields);

    /// Spends one teleport when it is true.
    bool CanTeleport();

    int teleportLimit = 1;

private:
    void OnLoaded() override;

    int _teleportCount = 0;
};

}  // namespace Battle::Pachinko::BallBehaviours
