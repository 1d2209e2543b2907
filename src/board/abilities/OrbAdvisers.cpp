/*
 * Answers what pegs and slots ask during a contact, from counters that the asking itself moves. A
 * second question about the same contact would therefore skew the count or spend another teleport.
 */
#include "board/abilities/OrbAdvisers.h"

#include "battle/statuses/PlayerStatusEffectController.h"

namespace Battle::Pachinko {

void PachinkoPegSlimer::Describe(Fields<PachinkoPegSlimer>& fields) {
    fields.Add("slimeEveryXPegs", &PachinkoPegSlimer::slimeEveryXPegs).Add("slimeType", &PachinkoPegSlimer::slimeType);
}
REGISTER_TYPE(PachinkoPegSlimer);

void PachinkoPegSlimer::OnLoaded() { SetOrbParameter(*this, "SLIME_X_PEGS_HIT", slimeEveryXPegs); }

bool PachinkoPegSlimer::ShouldSlimeCurrentPeg(Ref<Peg> peg) {
    // A peg already slimed at this level or above is not counted; with slimeEveryXPegs at 5, the
    // fifth peg below that level is slimed.
    return peg->slimeType < slimeType && _currentHits.Count(slimeEveryXPegs);
}

}  // namespace Battle::Pachinko

namespace Battle::Pachinko::BallBehaviours {

void CreateShieldPegsOnPegHits::Describe(Fields<CreateShieldPegsOnPegHits>& fields) {
    fields.Add("hitsUntilShieldPeg", &CreateShieldPegsOnPegHits::hitsUntilShieldPeg);
}
REGISTER_TYPE(CreateShieldPegsOnPegHits);

void CreateShieldPegsOnPegHits::OnLoaded() { SetOrbParameter(*this, "SHIELD_PEG_COUNT", hitsUntilShieldPeg); }

bool CreateShieldPegsOnPegHits::ShouldShieldCurrentPeg(Ref<Peg> peg) {
    // Count changes the counter, so it stands last: the dummy and other peg types must not advance
    // it.
    if (IsOnDummy() || peg->pegType != Peg::PegType::REGULAR || !_currentHits.Count(hitsUntilShieldPeg)) return false;

    // The Bulwark is granted with the answer, which stays true even when no controller is found.
    if (const auto statuses = Scenes::Find<StatusEffects::PlayerStatusEffectController>()) {
        statuses->ApplyStatusEffect({StatusEffects::StatusEffectType::Bulwark, 1});
    }
    return true;
}

void TeleportToTop::Describe(Fields<TeleportToTop>& fields) {
    fields.Add("teleportLimit", &TeleportToTop::teleportLimit);
}
REGISTER_TYPE(TeleportToTop);

void TeleportToTop::OnLoaded() { SetOrbParameter(*this, "PORTAL_COUNT", teleportLimit); }

bool TeleportToTop::CanTeleport() {
    if (_teleportCount >= teleportLimit) return false;
    ++_teleportCount;
    return true;
}

}  // namespace Battle::Pachinko::BallBehaviours
