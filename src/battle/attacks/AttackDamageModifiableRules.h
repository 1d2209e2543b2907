#pragma once

#include "platform/scene/Component.h"

namespace Battle::Pachinko::BallBehaviours {

/// Changes which boosts reach an orb's regular and critical damage.
class AttackDamageModifiableRules : public Component {
public:
    static void Describe(Fields<AttackDamageModifiableRules>& fields);

    bool baseDamageNonMod = false;
    bool critDamageNonMod = false;
    bool regularBoostAppliesToCrit = false;
    bool critBoostAppliesToRegular = false;
};

}  // namespace Battle::Pachinko::BallBehaviours
