#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/content/Asset.h"

class Sprite;

namespace Battle::StatusEffects {

/// The icon and the description of each status that is shown.
class StatusEffectData : public Asset {
public:
    static constexpr float BLIND_BASE_MISS_CHANCE = 0;
    static constexpr float BLIND_ADDITIONAL_PER_STAT = 0.01f;
    static constexpr float POISON_DAMAGE_MULTIPLIER = 10;

    static void Describe(Fields<StatusEffectData>& fields);

    /// None for a status that acts on the board.
    Ref<Sprite> GetStatusEffectIcon(StatusEffectType type) const;
    /// The key of a "Statuses/" term; empty for a status that acts on the board.
    std::string GetStatusEffectDesc(StatusEffectType type) const;

    Ref<Sprite> ThornedStatusIcon, StunnedStatusIcon, BlindStatusIcon, ReflectStatusIcon, PoisonIcon,
        ConfusionStatusIcon, BalanceIcon, FinesseIcon, DexterityIcon, BulwarkIcon, StrengthIcon;
    std::string ThornedLocDesc, StunnedLocDesc, BlindLocDesc, ReflectLocDesc, PoisonLocDesc, ConfusionLocDesc,
        BalanceLocDesc, FinesseLocDesc, DexterityLocDesc, BulwarkLocDesc, StrengthLocDesc;

private:
    struct Look {
        Ref<Sprite> icon;
        std::string description;
    };
    Look LookOf(StatusEffectType type) const;
};

}  // namespace Battle::StatusEffects
