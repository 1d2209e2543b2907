/*
 * Keeps the number of draws an orb has left after its first. ResetPersistenceLevel fills it,
 * DecreasePersistenceLevel takes one off, and shouldPersist holds while it is above 0.
 */
#include "board/abilities/PersistentOrb.h"

#include "run/relics/RelicManager.h"

namespace Battle::Pachinko {

void PersistentOrb::Describe(Fields<PersistentOrb>& fields) {
    fields.Add("_relicManager", &PersistentOrb::_relicManager)
        .Add("basePersistLevel", &PersistentOrb::basePersistLevel)
        .Add("remainingPersistence", &PersistentOrb::remainingPersistence);
}
REGISTER_TYPE(PersistentOrb);

void PersistentOrb::OnLoaded() { SetOrbParameter(*this, "PERSIST_LEVEL", basePersistLevel + 1); }

int PersistentOrb::modifiedPersistLevel() const {
    const bool boosted = _relicManager && _relicManager->RelicEffectActive(Relics::RelicEffect::ALL_ORBS_PERSIST);
    return basePersistLevel + (boosted ? 1 : 0);
}

void PersistentOrb::ResetPersistenceLevel() {
    remainingPersistence = modifiedPersistLevel();
    // The parameter includes the first draw but not the relic's: a base of 1 publishes 2, while
    // remainingPersistence is 2 with the relic and 1 without.
    SetOrbParameter(*this, "PERSIST_LEVEL", basePersistLevel + 1);
}

}  // namespace Battle::Pachinko
