/*
 * Registers the marker abilities with their fields, and publishes some of their numbers as orb
 * parameters when they load. Nothing here acts on a hit; the code that finds a marker on an orb
 * does.
 */
#include "board/abilities/OrbMarkers.h"

#include "common/LocParamKeys.h"

void Multiball::Describe(Fields<Multiball>& fields) { fields.Add("multiballLevel", &Multiball::multiballLevel); }
REGISTER_TYPE(Multiball);

void Multiball::OnLoaded() { SetOrbParameter(*this, LocParamKeys::MULTIBALL_LEVEL, multiballLevel); }

namespace Battle::Pachinko {

REGISTER_TYPE(EggPachinko);

void Multihit::Describe(Fields<Multihit>& fields) { fields.Add("multihitLevel", &Multihit::multihitLevel); }
REGISTER_TYPE(Multihit);

// The parameter counts the hit itself as well, so level 2 is published as 3, while multiballLevel
// goes out unchanged.
void Multihit::OnLoaded() { SetOrbParameter(*this, LocParamKeys::MULTIHIT_LEVEL, multihitLevel + 1); }

}  // namespace Battle::Pachinko

namespace Battle::Pachinko::BallBehaviours {

// Lists reads dontPopTheseTypes as a set of bits: a type is listed only if all its bits are in the
// set.
void DontPopSpecialPegsOnHit::Describe(Fields<DontPopSpecialPegsOnHit>& fields) {
    fields.Add("dontPopTheseTypes", &DontPopSpecialPegsOnHit::dontPopTheseTypes)
        .Add("dontPopPegsWithCoins", &DontPopSpecialPegsOnHit::dontPopPegsWithCoins)
        .Add("ignorePegsWithCoins", &DontPopSpecialPegsOnHit::ignorePegsWithCoins)
        .Add("completelyIgnore", &DontPopSpecialPegsOnHit::completelyIgnore);
}
REGISTER_TYPE(DontPopSpecialPegsOnHit);

void PachinkoBuff::Describe(Fields<PachinkoBuff>& fields) { fields.Add("buffAmount", &PachinkoBuff::buffAmount); }
REGISTER_TYPE(PachinkoBuff);

void PachinkoBuff::OnLoaded() { SetOrbParameter(*this, LocParamKeys::BUFF_AMOUNT, buffAmount); }

// These have no fields to describe; their presence on the orb is all they say.
REGISTER_TYPE(CopyOrbOnReload);
REGISTER_TYPE(RefreshBoardOnDiscard);
REGISTER_TYPE(ShuffleSpecialPegsOnDiscard);
REGISTER_TYPE(BreakPegShieldOnHit);
REGISTER_TYPE(DestroyPegsOnHit);
REGISTER_TYPE(DetonateBomb);

}  // namespace Battle::Pachinko::BallBehaviours
