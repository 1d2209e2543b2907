/*
 * Maps a status type to its picture and text key through one switch, which both public getters
 * share. The values are plain fields that Describe exposes by name, and a type without a case
 * yields an empty result instead of an error.
 */
#include "battle/statuses/StatusEffectData.h"

#include "platform/content/Fields.h"
#include "platform/render/Sprite.h"

namespace Battle::StatusEffects {

// Defined here because the struct's header only forward-declares Fields, and the full template is
// needed to call Add.
void StatusEffect::Describe(Fields<StatusEffect>& fields) {
    fields.Add("EffectType", &StatusEffect::EffectType).Add("Intensity", &StatusEffect::Intensity);
}

// A newly shown status needs three matching additions: its pair of fields, their entry here and a
// case in LookOf. The names do not follow one pattern: some icons end in StatusIcon, others just
// in Icon.
void StatusEffectData::Describe(Fields<StatusEffectData>& fields) {
    using Self = StatusEffectData;
    fields.Add("ThornedStatusIcon", &Self::ThornedStatusIcon).Add("ThornedLocDesc", &Self::ThornedLocDesc);
    fields.Add("StunnedStatusIcon", &Self::StunnedStatusIcon).Add("StunnedLocDesc", &Self::StunnedLocDesc);
    fields.Add("BlindStatusIcon", &Self::BlindStatusIcon).Add("BlindLocDesc", &Self::BlindLocDesc);
    fields.Add("ReflectStatusIcon", &Self::ReflectStatusIcon).Add("ReflectLocDesc", &Self::ReflectLocDesc);
    fields.Add("PoisonIcon", &Self::PoisonIcon).Add("PoisonLocDesc", &Self::PoisonLocDesc);
    fields.Add("ConfusionStatusIcon", &Self::ConfusionStatusIcon).Add("ConfusionLocDesc", &Self::ConfusionLocDesc);
    fields.Add("BalanceIcon", &Self::BalanceIcon).Add("BalanceLocDesc", &Self::BalanceLocDesc);
    fields.Add("FinesseIcon", &Self::FinesseIcon).Add("FinesseLocDesc", &Self::FinesseLocDesc);
    fields.Add("DexterityIcon", &Self::DexterityIcon).Add("DexterityLocDesc", &Self::DexterityLocDesc);
    fields.Add("BulwarkIcon", &Self::BulwarkIcon).Add("BulwarkLocDesc", &Self::BulwarkLocDesc);
    fields.Add("StrengthIcon", &Self::StrengthIcon).Add("StrengthLocDesc", &Self::StrengthLocDesc);
}
REGISTER_TYPE(StatusEffectData);

Ref<Sprite> StatusEffectData::GetStatusEffectIcon(StatusEffectType type) const { return LookOf(type).icon; }

std::string StatusEffectData::GetStatusEffectDesc(StatusEffectType type) const { return LookOf(type).description; }

// Returns both values together, so an icon and its description cannot come from different types.
StatusEffectData::Look StatusEffectData::LookOf(StatusEffectType type) const {
    switch (type) {
        case StatusEffectType::Thorned: return {ThornedStatusIcon, ThornedLocDesc};
        case StatusEffectType::Stunned: return {StunnedStatusIcon, StunnedLocDesc};
        case StatusEffectType::Blind: return {BlindStatusIcon, BlindLocDesc};
        case StatusEffectType::Reflect: return {ReflectStatusIcon, ReflectLocDesc};
        case StatusEffectType::Poison: return {PoisonIcon, PoisonLocDesc};
        case StatusEffectType::Confusion: return {ConfusionStatusIcon, ConfusionLocDesc};
        case StatusEffectType::Balance: return {BalanceIcon, BalanceLocDesc};
        case StatusEffectType::Finesse: return {FinesseIcon, FinesseLocDesc};
        case StatusEffectType::Dexterity: return {DexterityIcon, DexterityLocDesc};
        case StatusEffectType::Bulwark: return {BulwarkIcon, BulwarkLocDesc};
        case StatusEffectType::Strength: return {StrengthIcon, StrengthLocDesc};
        // Covers None and the board types Slimed, Webbed, Rigged, ShieldPegs and FlamePegs with a
        // null icon and an empty string. A new type without a case also lands here and still
        // compiles.
        default: return {};
    }
}

}  // namespace Battle::StatusEffects
