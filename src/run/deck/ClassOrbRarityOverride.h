#pragma once

#include "board/orbs/PachinkoBall.h"
#include "run/data/Class.h"

namespace ClassSystem {

/// Makes an orb more or less rare for one class. An orb may carry several.
class ClassOrbRarityOverride : public Component {
public:
    static void Describe(Fields<ClassOrbRarityOverride>& fields);

    static PachinkoBall::OrbRarity GetFinalRarityForOrb(Ref<SceneObject> orb, Nubbin::ClassSystem::Class forClass);

    PachinkoBall::OrbRarity orbRarityOverride = PachinkoBall::OrbRarity::NOT_PRESENT;

private:
    Nubbin::ClassSystem::Class _class{};
};

}  // namespace ClassSystem
