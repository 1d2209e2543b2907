#pragma once

#include "board/abilities/OrbAbility.h"

namespace Relics {
class RelicManager;
}

namespace Battle::Pachinko {

/// The orb is drawn several times in a row.
class PersistentOrb : public OrbAbility {
public:
    static void Describe(Fields<PersistentOrb>& fields);

    /// The draws after the first, with what relics add.
    int modifiedPersistLevel() const;
    bool shouldPersist() const { return remainingPersistence > 0; }
    void ResetPersistenceLevel();
    void DecreasePersistenceLevel() { --remainingPersistence; }

    int basePersistLevel = 1;
    int remainingPersistence = 0;

private:
    void OnLoaded() override;

    Ref<Relics::RelicManager> _relicManager;
};

}  // namespace Battle::Pachinko
