/*
 * Works out how rare an orb is for a given class, taking an override component on the orb before
 * the orb's own rarity.
 */
#include "run/deck/ClassOrbRarityOverride.h"

namespace ClassSystem {

void ClassOrbRarityOverride::Describe(Fields<ClassOrbRarityOverride>& fields) {
    fields.Add("_class", &ClassOrbRarityOverride::_class)
        .Add("orbRarityOverride", &ClassOrbRarityOverride::orbRarityOverride);
}
REGISTER_TYPE(ClassOrbRarityOverride);

PachinkoBall::OrbRarity ClassOrbRarityOverride::GetFinalRarityForOrb(Ref<SceneObject> orb,
                                                                     Nubbin::ClassSystem::Class forClass) {
    // If two components name the same class, the first one found wins.
    for (const auto& change : orb->GetAll<ClassOrbRarityOverride>()) {
        if (change->_class == forClass) return change->orbRarityOverride;
    }
    // Reached when no override fits the class; the orb must then carry a PachinkoBall.
    return orb->Get<PachinkoBall>()->orbRarity;
}

}  // namespace ClassSystem
