/*
 * Writes the run's relics to a save record and rebuilds the manager from it. Relics are stored as
 * effects, and loading turns them back into assets by searching the relics known to the saved
 * class. That makes the order of loading matter: first the class and its pools, then the owned
 * relics, then the offers, and the counters last. Uses per battle are not stored.
 */
#include "run/relics/RelicManagerSaveData.h"

#include "common/ListExtensions.h"
#include "run/data/StaticGameData.h"

namespace Relics {
namespace {

using NubbinUtils::ListExtensions::Contains;

// Keeps the order and any duplicates of the list.
std::vector<RelicEffect> EffectsOf(const RelicManager::RelicList& relics) {
    std::vector<RelicEffect> effects;
    for (const auto& relic : relics) effects.push_back(relic->effect);
    return effects;
}

}  // namespace

void RelicManager::RelicSaveObject::Describe(Fields<RelicSaveObject>& fields) {
    fields.Add("RelicEffect", &RelicSaveObject::RelicEffect)
        .Add("OrderOfAcquisition", &RelicSaveObject::OrderOfAcquisition);
}

void RelicManager::RelicCountdownStatus::Describe(Fields<RelicCountdownStatus>& fields) {
    fields.Add("RelicEffect", &RelicCountdownStatus::RelicEffect)
        .Add("RelicCountdown", &RelicCountdownStatus::RelicCountdown);
}

void RelicManager::RelicPoolSaveObject::Describe(Fields<RelicPoolSaveObject>& fields) {
    fields.Add("RelicEffects", &RelicPoolSaveObject::RelicEffects);
}

void RelicManager::RelicManagerSaveData::Describe(Fields<RelicManagerSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_relics", &RelicManagerSaveData::Relics)
        .Add("_startingRelics", &RelicManagerSaveData::StartingRelics)
        .Add("_relicCountdowns", &RelicManagerSaveData::RelicCountdowns)
        .Add("_commonRelicPool", &RelicManagerSaveData::CommonRelicPool)
        .Add("_rareRelicPool", &RelicManagerSaveData::RareRelicPool)
        .Add("_bossRelicPool", &RelicManagerSaveData::BossRelicPool)
        .Add("_selectedClass", &RelicManagerSaveData::SelectedClass);
}
REGISTER_TYPE(RelicManager::RelicManagerSaveData);

void RelicManager::SaveRelicData() const {
    if (!_hasBeenReset) {
        Log::Warning(
            "SaveRelicData(): Owned Relics is null. This shouldn't happen when requesting a save. Skipping save...");
        return;
    }
    RelicManagerSaveData record;
    for (const auto& [effect, relic] : _ownedRelics)
        record.Relics.push_back({effect, _orderOfRelicsObtained.at(effect)});
    // Countdowns and uses per run share one list without a mark; RestoreCounter tells them apart
    // by the table that contains the effect.
    for (const auto& [effect, count] : _relicRemainingCountdowns) record.RelicCountdowns.push_back({effect, count});
    for (const auto& [effect, uses] : _relicRemainingUsesPerRun) record.RelicCountdowns.push_back({effect, uses});
    record.StartingRelics = EffectsOf(StaticGameData::StartingRelics);
    record.CommonRelicPool = {EffectsOf(_availableCommonRelics)};
    record.RareRelicPool = {EffectsOf(_availableRareRelics)};
    record.BossRelicPool = {EffectsOf(_availableBossRelics)};
    record.SelectedClass = _selectedClass;
    record.Save();
}

void RelicManager::LoadRelicData() {
    // Happens before the record is looked for, so without a save nothing is on offer.
    _availableCommonRelics.clear();
    _availableRareRelics.clear();
    _availableBossRelics.clear();
    const auto record = RunSaveData::Find<RelicManagerSaveData>();
    if (!record) return;

    EnsureReset();
    // Also stores the class, which RelicsKnownToClass reads on the next line.
    PopulateRelicPools(KnownClass(record->SelectedClass));
    const RelicList known = RelicsKnownToClass();
    auto owned = record->Relics;
    // Own numbers relics afresh as they arrive, so they must come in their old order. In an empty
    // manager, saved numbers 0, 2 and 5 become 0, 1 and 2.
    std::ranges::stable_sort(owned, {}, &RelicSaveObject::OrderOfAcquisition);
    for (const RelicSaveObject& saved : owned) {
        for (const auto& relic : known) {
            if (relic->effect == saved.RelicEffect) LoadRelicFromSaveFile(relic);
        }
    }
    RestoreOffers(*record, known);
    // Comes after the owned relics, because RestoreCounter raises its events only for a relic that
    // is owned by then.
    for (const auto& [effect, count] : record->RelicCountdowns) RestoreCounter(effect, count);
}

/// What the relic did to health and deck when it was gained is in their own records.
void RelicManager::LoadRelicFromSaveFile(Ref<Relic> relic) {
    if (!AcceptsRelic(relic)) return;
    // Starts no budget, unlike AddRelic: RestoreCounter sets the saved counts, and a count that
    // the save lacks starts in full at the first attempt.
    Own(relic);
    OnRelicAdded(relic);
}

void RelicManager::RestoreOffers(const RelicManagerSaveData& record, const RelicList& known) {
    StaticGameData::StartingRelics.clear();
    // Goes through the known relics, not the saved effects, so the lists take on the known order
    // and an effect that no known relic has is dropped.
    for (const auto& relic : known) {
        // A relic joins one list of offers at most, and the common one is asked first.
        if (Contains(record.CommonRelicPool.RelicEffects, relic->effect)) {
            _availableCommonRelics.push_back(relic);
        } else if (Contains(record.RareRelicPool.RelicEffects, relic->effect)) {
            _availableRareRelics.push_back(relic);
        } else if (Contains(record.BossRelicPool.RelicEffects, relic->effect)) {
            _availableBossRelics.push_back(relic);
        }
        // Tested apart from the chain above, since a starting relic may be on offer or not.
        if (Contains(record.StartingRelics, relic->effect)) StaticGameData::StartingRelics.push_back(relic);
    }
}

void RelicManager::RestoreCounter(RelicEffect effect, int count) {
    // The count is stored even when the relic is not owned; only the events need an owner.
    const Ref<Relic> owned = RelicEffectActive(effect) ? _ownedRelics.at(effect) : nullptr;
    if (relicCountdownValues.contains(effect)) {
        // Keeps the count within what CountDown works with. For a full count of 15, a saved 0
        // becomes 1, which fires at the next attempt, and a saved 40 becomes 15.
        const int remaining = Math::Clamp(count, 1, relicCountdownValues.at(effect));
        _relicRemainingCountdowns[effect] = remaining;
        if (owned) OnCountdownDecremented(owned, remaining);
    } else if (relicUsesPerRunCounts.contains(effect)) {
        _relicRemainingUsesPerRun[effect] = count;
        // A relic with a single use has no count worth showing, only the disabled state below.
        if (owned && relicUsesPerRunCounts.at(effect) > 1) OnCountdownDecremented(owned, count);
        if (owned && count <= 0) OnRelicDisabled(owned);
    }
}

}  // namespace Relics
