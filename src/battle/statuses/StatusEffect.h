#pragma once

template <class T>
class Fields;

namespace Battle::StatusEffects {

enum class StatusEffectType {
    None = 0,
    Thorned = 1,
    Stunned = 2,
    Blind = 3,
    Confusion = 4,
    Slimed = 5,
    Webbed = 6,
    Reflect = 7,
    Strength = 8,
    Finesse = 9,
    Balance = 10,
    Dexterity = 11,
    Bulwark = 12,
    Rigged = 13,
    ShieldPegs = 14,
    Poison = 15,
    FlamePegs = 20
};

/// A counted condition on the player or on an enemy.
struct StatusEffect {
    static void Describe(Fields<StatusEffect>& fields);

    /// Such a status loses 1 at the end of each turn.
    static constexpr bool IsStatusEffectPerishable(StatusEffectType type) {
        using enum StatusEffectType;
        return type == Thorned || type == Stunned || type == Confusion || type == Poison;
    }
    static constexpr bool IsStatusEffectEphemeral(StatusEffectType type) {
        return type == StatusEffectType::Slimed || type == StatusEffectType::Webbed;
    }
    /// Holders keep one record for each type, so records of one type count as the same status.
    static constexpr bool EffectTypeComparer(const StatusEffect& a, const StatusEffect& b) {
        return a.EffectType == b.EffectType;
    }

    StatusEffectType EffectType = StatusEffectType::None;
    int Intensity = 0;
};

}  // namespace Battle::StatusEffects
