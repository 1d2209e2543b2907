/*
 * Keeps track of which relics the run owns and decides whether an owned one fires. AddRelic
 * records a relic, starts its budget, applies its one-time gain and then announces it;
 * AttemptUseRelic later spends from that budget. Ownership, budgets and order of gain are maps
 * keyed by effect, so two relics with the same effect count as one. The events are static, so
 * listeners need no manager to hear of changes. A run begins with Reset, and AddRelic and
 * AttemptUseRelic make up for a missing one through EnsureReset.
 */
#include "run/relics/RelicManager.h"

#include "platform/conversation/Conversations.h"
#include "run/data/FloatVariable.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicSet.h"
#include "run/saving/PersistentPlayerData.h"

namespace Relics {

using enum RelicEffect;

const RelicManager::Counts RelicManager::relicCountdownValues{
    {APPLIES_HEALING_SLIME, 15},  {LIFESTEAL_PEG_HITS, 5},       {BOMB_FORCE_ALWAYS, 3},
    {HEAL_ON_PEG_HITS, 12},       {DAMAGE_TARGETED_PEG_HITS, 2}, {DOUBLE_DAMAGE_HURT_ON_PEG, 25},
    {SPAWN_BOMB_ON_PEG_HITS, 30}, {ALTERNATE_SHOT_POWER, 2},     {REFRESH_BUFF, 4},
    {ARMOUR_ON_PEGS_HIT, 10},     {CONVERT_COIN_TO_DAMAGE, 3}};
const RelicManager::Counts RelicManager::relicUsesPerBattleCounts{
    {FREE_RELOAD, 1}, {PREVENT_FIRST_DAMAGE, 1}, {START_WITH_STR, 1}, {PREVENT_LETHAL_DAMAGE, 1}};
// Empty, so an owned effect that is in neither table above fires at every attempt.
const RelicManager::Counts RelicManager::relicUsesPerRunCounts{};
const std::map<RelicEffect, RelicEffect> RelicManager::unlockableRelicsOnBeatingTheGame{
    {BOMB_FORCE_ALWAYS, LEGACY_METEORITE}, {CRITS_STACK, ANCIENT_FLEECE}};
const std::map<RelicEffect, RelicEffect> RelicManager::unlockableJokeRelics{
    {CRIT_PIT, RANDOM_ENEMY_HEALTH}, {RANDOM_ENEMY_HEALTH, ALTERNATE_SHOT_POWER}};

namespace {

// Kept apart from 0, which means that a budget exists and is spent.
constexpr int NO_BUDGET = -1;

int CountOf(const RelicManager::Counts& counts, RelicEffect effect) {
    const auto found = counts.find(effect);
    return found == counts.end() ? NO_BUDGET : found->second;
}

// Overwrites what an earlier ownership left behind, so a relic that is lost and gained again
// starts with its full count.
void StartBudget(RelicManager::Counts& remaining, const RelicManager::Counts& table, RelicEffect effect) {
    if (table.contains(effect)) remaining[effect] = table.at(effect);
}

float MaxHealthBonusOf(RelicEffect effect) {
    switch (effect) {
        case MAX_HEALTH_SMALL: return RelicManager::MAX_HP_SMALL_AMOUNT;
        case MAX_HEALTH_MEDIUM: return RelicManager::MAX_HP_MEDIUM_AMOUNT;
        case MAX_HEALTH_LARGE: return RelicManager::MAX_HP_LARGE_AMOUNT;
        default: return 0;
    }
}

}  // namespace

void RelicManager::Describe(Fields<RelicManager>& fields) {
    fields.Add("_deckManager", &RelicManager::_deckManager)
        .Add("_globalRelics", &RelicManager::_globalRelics)
        .Add("_debugRelics", &RelicManager::_debugRelics)
        .Add("_classLoadouts", &RelicManager::_classLoadouts)
        .Add("_playerHealth", &RelicManager::_playerHealth)
        .Add("_maxPlayerHealth", &RelicManager::_maxPlayerHealth)
        .Add("consolationPrize", &RelicManager::consolationPrize)
        .Method("AddRelic", &RelicManager::AddRelic)
        .Method("RemoveRelic", &RelicManager::RemoveRelic)
        .Method("PopulateDialogueOwnedRelics", &RelicManager::PopulateDialogueOwnedRelics);
}
REGISTER_TYPE(RelicManager);

void RelicManager::Reset() {
    // Set before anything else, because AddRelic below calls EnsureReset, which would otherwise
    // call Reset again without end.
    _hasBeenReset = true;
    _ownedRelics.clear();
    _relicRemainingCountdowns.clear();
    _relicRemainingUsesPerBattle.clear();
    _relicRemainingUsesPerRun.clear();
    _orderOfRelicsObtained.clear();
    _orderCounter = 0;
    // Raised before the debug relics are added, so that listeners hear of the reset first and of
    // the new relics after it.
    OnRelicsReset();
    if (Application::IS_DEBUG_BUILD && _debugRelics) {
        for (const auto& relic : _debugRelics->relics()) AddRelic(relic);
    }
}

void RelicManager::EnsureReset() {
    if (!_hasBeenReset) Reset();
}

void RelicManager::AddRelic(Ref<Relic> relic) {
    EnsureReset();
    const RelicEffect effect = relic->effect;
    // A relic without an effect is announced but not owned: it has no key of its own in the maps.
    if (effect == NONE) return OnRelicAdded(relic);
    if (!AcceptsRelic(relic)) return;

    Saving::PersistentPlayerData::Instance()->SetRelicUnlocked(effect);
    Own(relic);
    StartBudget(_relicRemainingCountdowns, relicCountdownValues, effect);
    StartBudget(_relicRemainingUsesPerBattle, relicUsesPerBattleCounts, effect);
    StartBudget(_relicRemainingUsesPerRun, relicUsesPerRunCounts, effect);
    // With INCREASE_MAX_HP_GAIN owned, a small bonus of 15 becomes 16. The maximum rises before
    // the health does, since health is held to the maximum and a full bar would otherwise lose the
    // gain.
    if (const float bonus = MaxHealthBonusOf(effect); bonus > 0) {
        const float gain = BoostMaxHealthGain(bonus);
        _maxPlayerHealth->Add(gain);
        _playerHealth->Add(gain);
    } else if (effect == ADD_ORBS_AND_UPGRADE) {
        _deckManager->RelicModifyDeck(relic);
    }
    OnRelicAdded(relic);
}

bool RelicManager::AcceptsRelic(Ref<Relic> relic) const {
    if (!RelicEffectActive(relic->effect)) return true;
    Log::Warning(
        "RelicManager::AddRelic():{} already exists in _ownedRelics, most likely because of debug relic data. "
        "Skipping...",
        EnumName(relic->effect));
    return false;
}

// Writes both maps together, which OwnedRelics and SaveRelicData rely on when they look up the
// order with at(). Only the offers lose the relic; the class's pools keep it.
void RelicManager::Own(Ref<Relic> relic) {
    _ownedRelics[relic->effect] = relic;
    _orderOfRelicsObtained[relic->effect] = _orderCounter++;
    std::erase(_availableCommonRelics, relic);
    std::erase(_availableRareRelics, relic);
    std::erase(_availableBossRelics, relic);
}

void RelicManager::RemoveRelic(RelicEffect effect) {
    // The relic leaves the map before the event is raised, so a listener that asks
    // RelicEffectActive already gets false; the extracted node keeps the relic at hand for the
    // event.
    const auto removed = _ownedRelics.extract(effect);
    if (!removed) return;
    OnRelicRemoved(removed.mapped());
    if (const float bonus = MaxHealthBonusOf(effect); bonus > 0) {
        _maxPlayerHealth->Subtract(bonus);
        _playerHealth->Add(0);  // pulls it down to the new maximum
    }
}

RelicManager::RelicList RelicManager::OwnedRelics() const {
    RelicList owned;
    for (const auto& [effect, relic] : _ownedRelics) owned.push_back(relic);
    // The map runs in the order of the enum's values, so the order of gain has to be restored
    // here.
    std::ranges::sort(owned, {}, [this](Ref<Relic> relic) { return _orderOfRelicsObtained.at(relic->effect); });
    return owned;
}

bool RelicManager::AttemptUseRelic(RelicEffect effect) {
    EnsureReset();
    const auto owned = _ownedRelics.find(effect);
    if (owned == _ownedRelics.end()) return false;

    // A copy, because a listener to the events below may remove the relic and so invalidate the
    // iterator.
    const Ref<Relic> relic = owned->second;
    // The tables are asked in turn and the first that lists the effect decides, so an effect
    // should stand in one table only.
    if (const int count = CountOf(relicCountdownValues, effect); count != NO_BUDGET) return CountDown(relic, count);
    if (const int uses = CountOf(relicUsesPerBattleCounts, effect); uses != NO_BUDGET) {
        return SpendUse(relic, _relicRemainingUsesPerBattle, uses);
    }
    if (const int uses = CountOf(relicUsesPerRunCounts, effect); uses != NO_BUDGET) {
        return SpendUse(relic, _relicRemainingUsesPerRun, uses);
    }
    OnRelicUsed(relic);
    return true;
}

bool RelicManager::CountDown(Ref<Relic> relic, int fullCount) {
    // A missing entry, as after loading a save without one, starts at the full count. With a count
    // of 3, the first two attempts leave 2 and 1 and return false; the third fires and sets it
    // back to 3.
    int& remaining = _relicRemainingCountdowns.try_emplace(relic->effect, fullCount).first->second;
    if (remaining > 1) {
        OnCountdownDecremented(relic, --remaining);
        return false;
    }
    OnRelicUsed(relic);
    // Looked up afresh, since a listener that cleared the map would leave the reference dangling.
    // During OnRelicUsed the count still reads 1.
    _relicRemainingCountdowns[relic->effect] = fullCount;
    return true;
}

bool RelicManager::SpendUse(Ref<Relic> relic, Counts& remaining, int fullUses) {
    // The last use raises two events: with 1 left, the relic is shown as used, the count becomes 0
    // and the relic is shown as disabled. Later attempts return false without an event.
    const int uses = remaining.try_emplace(relic->effect, fullUses).first->second;
    if (uses <= 0) return false;
    OnRelicUsed(relic);
    remaining[relic->effect] = uses - 1;
    if (uses == 1) OnRelicDisabled(relic);
    return true;
}

void RelicManager::ResetBattleRelics() {
    // Refills each listed effect, owned or not, while ShowEnabled passes over the unowned ones.
    // Countdowns are left alone and so carry over from battle to battle.
    for (const auto& [effect, uses] : relicUsesPerBattleCounts) {
        _relicRemainingUsesPerBattle[effect] = uses;
        ShowEnabled(effect, true);
    }
}

int RelicManager::RemainingUsesPerBattle(RelicEffect effect) const {
    return CountOf(_relicRemainingUsesPerBattle, effect);
}

int RelicManager::RemainingCountdown(RelicEffect effect) const { return CountOf(_relicRemainingCountdowns, effect); }

void RelicManager::UpdateHealthDependentRelics() {
    const float share = _playerHealth->Value() / _maxPlayerHealth->Value();
    // Both limits are inclusive. At 28 of 100 health the share is 0.28, which enables the critical
    // hit relic but not the damage relic, whose limit is 0.25.
    ShowEnabled(LOW_HEALTH_GUARANTEED_CRIT, share <= GUARANTEED_CRIT_HEALTH_PERCENT);
    ShowEnabled(LOW_HEALTH_INCREASED_DAMAGE, share <= LOW_HEALTH_DOUBLE_DAMAGE);
}

void RelicManager::UpdateStatusDependentRelics(bool negativeStatusEffectActive) {
    ShowEnabled(CONFUSION_RELIC, negativeStatusEffectActive);
}

// Raises an event and stores nothing, so repeated calls with the same answer announce it again.
void RelicManager::ShowEnabled(RelicEffect effect, bool enabled) const {
    if (RelicEffectActive(effect)) (enabled ? OnRelicEnabled : OnRelicDisabled)(_ownedRelics.at(effect));
}

float RelicManager::BoostMaxHealthGain(float amount) {
    // The amount is tested first, so that a gain of zero or less does not show the relic as used.
    return amount > 0 && AttemptUseRelic(INCREASE_MAX_HP_GAIN) ? amount + 1 : amount;
}

int RelicManager::GetDeckSizeHealValue() { return DeckManager::DeckSize(); }

void RelicManager::PopulateDialogueOwnedRelics() const {
    // Asks for ownership only; AttemptUseRelic would spend a step of the LIFESTEAL_PEG_HITS
    // countdown.
    Conversations::SetVariable("garden_gloves", RelicEffectActive(REDUCE_ORB_SELF_DAMAGE));
    Conversations::SetVariable("infernal_ingot", RelicEffectActive(LIFESTEAL_PEG_HITS));
}

}  // namespace Relics
