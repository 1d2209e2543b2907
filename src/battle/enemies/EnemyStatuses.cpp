/*
 * Keeps the list of statuses on an enemy, with at most one entry per type. Changes go through
 * ApplyStatusEffect, IncrementStatusEffectMultiplier or ReduceEffectIntensity, and each of these
 * calls RefreshStatusEffects, which updates the icons and drops spent entries.
 * ResolveStatusEffects is the turn's tick and leans on the same methods, besides Damage for
 * poison.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/StatusEffectImmunity.h"
#include "battle/statuses/StatusEffectData.h"
#include "battle/statuses/StatusEffectIconManager.h"
#include "common/ListExtensions.h"
#include "run/achievements/AchievementManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"

namespace Battle {

void StatusEffectImmunity::Describe(Fields<StatusEffectImmunity>& fields) {
    fields.Add("Immunities", &StatusEffectImmunity::Immunities);
}
REGISTER_TYPE(StatusEffectImmunity);

}  // namespace Battle

namespace Battle::Enemies {
namespace {

using Nubbin::Achievements::AchievementData;
using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;
using NubbinUtils::ListExtensions::Contains;

constexpr StatusEffect THORNS_FROM_BLINDNESS{StatusEffectType::Thorned, 1};
constexpr StatusEffect BLINDNESS_FROM_THORNS{StatusEffectType::Blind, 2};
constexpr int THORNED_TURNS_FOR_ACHIEVEMENT = 6;

/// An orb that doubles a status can reach the limit of a whole number within a long battle.
int Saturated(std::int64_t intensity) {
    // Callers add or multiply in 64 bits first: 2,000,000,000 doubled arrives intact and is cut to
    // 2,147,483,647 instead of overflowing.
    return static_cast<int>(std::min<std::int64_t>(intensity, std::numeric_limits<int>::max()));
}

}  // namespace

// The pointer leads into the vector, so it holds only until an entry is added or erased. Be done
// with it before calling RefreshStatusEffects.
StatusEffect* Enemy::FindEffect(StatusEffectType type) {
    const auto found = std::ranges::find(_statusEffects, type, &StatusEffect::EffectType);
    return found == _statusEffects.end() ? nullptr : &*found;
}

std::optional<StatusEffect> Enemy::GetEffect(StatusEffectType type) const {
    const auto found = std::ranges::find(_statusEffects, type, &StatusEffect::EffectType);
    if (found == _statusEffects.end()) return std::nullopt;
    return *found;
}

int Enemy::GetEffectIntensity(StatusEffectType type) const {
    return GetEffect(type).value_or(StatusEffect{}).Intensity;
}

void Enemy::ApplyStatusEffect(StatusEffect statusEffect, bool allowKnockOnEffects) {
    if (statusEffect.EffectType == StatusEffectType::None || statusEffect.Intensity <= 0) return;
    if (_statusEffectImmunities && Contains(_statusEffectImmunities->Immunities, statusEffect.EffectType)) return;

    if (StatusEffect* entry = FindEffect(statusEffect.EffectType)) {
        entry->Intensity = Saturated(std::int64_t{entry->Intensity} + statusEffect.Intensity);
        CheckForPoisonAchievement(*entry);
    } else {
        _statusEffects.push_back(statusEffect);
    }
    RefreshStatusEffects();
    if (allowKnockOnEffects) CheckForKnockOnEffects(statusEffect);
}

// Knock-ons are switched off for the second status, or Blind 5 would bring 1 Thorned, which would
// in turn add 2 more Blind. Thorns add their 2 Blind at each application, but blindness brings
// thorns only to an enemy without them.
void Enemy::CheckForKnockOnEffects(StatusEffect applied) {
    if (!_relicManager->AttemptUseRelic(Relics::RelicEffect::BLIND_BRAMBLE_COMBO)) return;
    if (applied.EffectType == StatusEffectType::Blind && !HasEffect(StatusEffectType::Thorned)) {
        ApplyStatusEffect(THORNS_FROM_BLINDNESS, false);
    } else if (applied.EffectType == StatusEffectType::Thorned) {
        ApplyStatusEffect(BLINDNESS_FROM_THORNS, false);
    }
}

void Enemy::CheckForPoisonAchievement(StatusEffect entry) {
    if (entry.EffectType != StatusEffectType::Poison || entry.Intensity < AchievementData::POISON_UNLOCK_AMOUNT) return;
    if (AchievementManager::Grant(AchievementId::POISON_AMOUNT_ON_ENEMY)) {
        Saving::PersistentPlayerData::Instance()->QueuedClassUnlocks.push_back(Nubbin::ClassSystem::Class::Zizezeva);
    }
}

void Enemy::IncrementAllStatusEffects(int amount) {
    // Walks a copy, since applying a status can grow the list. Knock-ons count here too: with the
    // relic at work, Blind 3 and Thorned 2 raised by 1 end as Blind 6 and Thorned 3.
    for (const StatusEffect& effect : StatusEffects()) ApplyStatusEffect({effect.EffectType, amount});
}

void Enemy::IncrementStatusEffectMultiplier(StatusEffectType type, int multiplier) {
    StatusEffect* entry = FindEffect(type);
    if (!entry) return;
    entry->Intensity = Saturated(std::int64_t{entry->Intensity} * multiplier);
    CheckForPoisonAchievement(*entry);
    RefreshStatusEffects();
}

void Enemy::ReduceEffectIntensity(StatusEffectType type, int reduction) {
    StatusEffect* entry = FindEffect(type);
    if (!entry) return;
    // May go below zero, as when a hit exceeds the armour; the refresh drops whatever is at zero
    // or less.
    entry->Intensity -= reduction;
    RefreshStatusEffects();
}

void Enemy::RemoveEffect(StatusEffectType type) { ReduceEffectIntensity(type, GetEffectIntensity(type)); }

bool Enemy::ResolveStatusEffects() {
    bool poisoned = false;
    // A copy again, because ticking down can erase entries. `intensity` is the value before the
    // tick, so Poison 5 hurts with 5 even if this turn lowers it to 4.
    for (const auto [type, intensity] : StatusEffects()) {
        if (type == StatusEffectType::Poison) {
            Damage(StatusEffectData::POISON_DAMAGE_MULTIPLIER * static_cast<float>(intensity), false, 1, 1, true);
            poisoned = true;
        }
        if (type == StatusEffectType::Thorned) CheckForBrambledAchievement(intensity);
        if (StatusEffect::IsStatusEffectPerishable(type)) ReduceEffectIntensity(type, 1);
    }
    return poisoned;
}

void Enemy::CheckForBrambledAchievement(int intensity) {
    // Runs before the tick-down, so an intensity of 1 means the last thorned turn: 3, 2, 1 counts
    // to three and starts over. Testing before the reset lets a sixth turn that is also the last
    // still count.
    if (++_brambleTurnCounter >= THORNED_TURNS_FOR_ACHIEVEMENT) {
        AchievementManager::Grant(AchievementId::BRAMBLE_ENEMY_FOR_X_TURNS);
    }
    if (intensity <= 1) _brambleTurnCounter = 0;
}

void Enemy::RefreshStatusEffects() {
    // Shown before erasing, so the icons still get a spent status with its intensity of zero or
    // below.
    if (_statusEffectUI) _statusEffectUI->UpdateStatusEffects(_statusEffects);
    std::erase_if(_statusEffects, [](const StatusEffect& effect) { return effect.Intensity <= 0; });
}

bool Enemy::MissFromBlind() const {
    const auto blindness = static_cast<float>(GetEffectIntensity(StatusEffectType::Blind));
    // Without blindness there is no roll, so the base chance applies only from Blind 1 on.
    if (blindness <= 0) return false;
    return Random::Value() <
           StatusEffectData::BLIND_BASE_MISS_CHANCE + StatusEffectData::BLIND_ADDITIONAL_PER_STAT * blindness;
}

}  // namespace Battle::Enemies
