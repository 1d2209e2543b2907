#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/content/Asset.h"

namespace Battle {

/// The statuses that an enemy never takes.
class StatusEffectImmunity : public Asset {
public:
    static void Describe(Fields<StatusEffectImmunity>& fields);

    std::vector<StatusEffects::StatusEffectType> Immunities;
};

}  // namespace Battle
