/*
 * Sorts relics into pools by the rarity they have for the chosen class, and draws random offers
 * from them. PopulateRelicPools fills the five class pools, and SetupInternalRelicPools then
 * copies three of them into the lists of what is still on offer, so the two must run in that
 * order. The picking methods read those lists without shrinking them; a relic leaves them when the
 * manager comes to own it. When a rarity runs out, most picks fall back to another one.
 */
#include "common/ListExtensions.h"
#include "run/data/ClassLoadoutData.h"
#include "run/relics/RelicManager.h"
#include "run/relics/RelicSet.h"
#include "world/map/MapController.h"

namespace Relics {

using enum RelicRarity;
using Nubbin::ClassSystem::Class;
using Nubbin::ClassSystem::ClassLoadoutData;
using namespace NubbinUtils::ListExtensions;

namespace {

/// A class's override sets with the rarity that each gives, the strongest claim first.
std::array<std::pair<RelicRarity, Ref<RelicSet>>, 5> OverridesOf(const ClassLoadoutData& loadout) {
    // The order decides ties: a relic in both the common and the boss overrides gets COMMON from
    // GetFinalRarityForRelic.
    return {{{COMMON, loadout.CommonRelicOverrides},
             {RARE, loadout.RareRelicOverrides},
             {BOSS, loadout.BossRelicOverrides},
             {NONE, loadout.RareScenarioRelicOverrides},
             {UNAVAILABLE, loadout.UnavailableRelicOverrides}}};
}

// Steps from BOSS to RARE to COMMON to NONE and stays there, as the value is held at 0.
RelicRarity OneBelow(RelicRarity rarity) { return static_cast<RelicRarity>(std::max(static_cast<int>(rarity) - 1, 0)); }

}  // namespace

Ref<ClassLoadoutData> RelicManager::LoadoutOf(Class wanted) const {
    Ref<ClassLoadoutData> loadout;
    for (const auto& pair : _classLoadouts) {
        // The search goes on after a match, so the last pair for a class wins.
        if (pair.Class == wanted) loadout = pair.Loadout;
    }
    return loadout;
}

RelicRarity RelicManager::GetFinalRarityForRelic(Ref<Relic> relic, Ref<ClassLoadoutData> loadout) {
    // A set may be null and is then skipped. The loadout itself is dereferenced and must exist.
    for (const auto& [rarity, overrides] : OverridesOf(*loadout)) {
        if (overrides && Contains(overrides->relics(), relic)) return rarity;
    }
    return relic->globalRarity;
}

RelicManager::RelicList& RelicManager::PoolOf(RelicRarity rarity) {
    switch (rarity) {
        case NONE: return RareScenarioRelicPool;
        case COMMON: return CommonRelicPool;
        case RARE: return RareRelicPool;
        case BOSS: return BossRelicPool;
        default: return UnavailableRelicPool;
    }
}

// Clears the class's pools only; the lists of relics on offer stay as they are until
// SetupInternalRelicPools replaces them.
void RelicManager::ResetRelicPools() {
    for (const RelicRarity rarity : {NONE, COMMON, RARE, BOSS, UNAVAILABLE}) PoolOf(rarity).clear();
}

void RelicManager::PopulateRelicPools(Class selectedClass) {
    ResetRelicPools();
    _selectedClass = selectedClass;
    const auto loadout = LoadoutOf(selectedClass);
    // The old pools are gone and the class is stored by now, so a missing loadout leaves all five
    // pools empty.
    if (!loadout) return Log::Error("Missing class loadout in loadout data!");

    for (const auto& relic : _globalRelics->relics()) PoolOf(GetFinalRarityForRelic(relic, loadout)).push_back(relic);
    // Brings in class relics that the global list lacks; those just placed in the same pool are
    // not added twice.
    AddClassSpecificRelicsToPools(loadout);
}

void RelicManager::AddClassSpecificRelicsToPools(Ref<ClassLoadoutData> loadout) {
    for (const auto& [rarity, overrides] : OverridesOf(*loadout)) {
        if (rarity != UNAVAILABLE) AddRelicOverridesToPool(overrides, PoolOf(rarity));
    }
}

void RelicManager::AddRelicOverridesToPool(Ref<RelicSet> overrides, RelicList& pool) {
    if (!overrides) return;
    for (const auto& relic : overrides->relics()) AddIfMissing(pool, relic);
}

RelicManager::RelicList RelicManager::RelicsKnownToClass() const {
    RelicList known = _globalRelics->relics();
    if (const auto loadout = LoadoutOf(_selectedClass)) {
        // Takes in the unavailable set too, so that a save can find an owned relic that the class
        // is not offered.
        for (const auto& [rarity, overrides] : OverridesOf(*loadout)) AddRelicOverridesToPool(overrides, known);
    }
    return known;
}

// Copies, so that gaining relics shortens the offers and leaves the class's pools whole. Ownership
// is not looked at: running this again puts relics already gained back on offer.
void RelicManager::SetupInternalRelicPools() {
    _availableCommonRelics = CommonRelicPool;
    _availableRareRelics = RareRelicPool;
    _availableBossRelics = BossRelicPool;
}

/// Lets a developer open a room without having started a run.
void RelicManager::RefillForDebugging(const RelicList& offers) {
    // Once a relic is owned, an empty list means that the offers are used up, and it stays empty.
    if (!Application::IS_DEBUG_BUILD || !offers.empty() || !_ownedRelics.empty()) return;
    Log::Warning("Warning: Relic Manager Resetting/Initing itself for debug!");
    Reset();
    const auto map = Map::MapController::instance;
    PopulateRelicPools(map ? map->debugClass : Class::Nubbin);
    SetupInternalRelicPools();
}

Ref<Relic> RelicManager::PickFrom(const RelicList& offers) {
    // The argument refers to one of the manager's own lists, so a refill shows up in it before the
    // pick. A copy would still be empty.
    RefillForDebugging(offers);
    return PickOrNone(offers);
}

Ref<Relic> RelicManager::GetCommonRelic(bool fallback) {
    const Ref<Relic> pick = PickFrom(_availableCommonRelics);
    // Passes false, because the common and rare picks fall back on each other and would otherwise
    // recurse without end when both lists are empty.
    return !pick && fallback ? GetRareRelic(false) : pick;
}

Ref<Relic> RelicManager::GetRareRelic(bool fallback) {
    const Ref<Relic> pick = PickFrom(_availableRareRelics);
    return !pick && fallback ? GetCommonRelic(false) : pick;
}

Ref<Relic> RelicManager::GetBossRelic(bool fallback) {
    const Ref<Relic> pick = PickFrom(_availableBossRelics);
    // Passes true, so the search goes on from boss to rare to common before it gives none.
    return !pick && fallback ? GetRareRelic(true) : pick;
}

Ref<Relic> RelicManager::GetRelicOfRarity(RelicRarity rarity) {
    switch (rarity) {
        case COMMON: return GetCommonRelic(true);
        case RARE: return GetRareRelic(true);
        case BOSS: return GetBossRelic(true);
        default: return nullptr;
    }
}

RelicManager::RelicList RelicManager::GetMultipleRelicsOfRarity(int number, RelicRarity rarity, bool fallback) {
    RefillForDebugging(_availableCommonRelics);
    RelicList source;
    switch (rarity) {
        case NONE: source = {consolationPrize}; break;
        case COMMON: source = _availableCommonRelics; break;
        case RARE: source = _availableRareRelics; break;
        default: source = _availableBossRelics;
    }
    const int missing = number - static_cast<int>(source.size());
    if (missing == 0) return source;
    // Ends the fallback with a single prize. Without this, a request for 3 would go on to NONE,
    // where each call adds one prize, and give three of them.
    if (rarity == COMMON && source.empty()) return {consolationPrize};
    if (missing > 0) {
        // Asked for 3 boss relics with 1 left, this requests 2 rare ones, which in turn may fall
        // back to common.
        if (fallback) Append(source, GetMultipleRelicsOfRarity(missing, OneBelow(rarity), true));
        return source;
    }

    RelicList drawn;
    // Works on a copy, so the offers stay untouched. Erasing removes every equal entry, so a list
    // with duplicates can run out before the number is reached.
    while (static_cast<int>(drawn.size()) < number && !source.empty()) {
        drawn.push_back(Random::Pick(source));
        std::erase(source, drawn.back());
    }
    return drawn;
}

RelicManager::RelicList RelicManager::GetMultipleCommonRelicsWithRareChance(int totalRelics, float rareRelicChance) {
    RelicList offer;
    if (rareRelicChance >= Random::Value()) {
        // No fallback here: a common relic taken in place of a rare one could be drawn again
        // below. For 3 relics, a successful roll gives 1 rare and 2 common, or 3 common when no
        // rare is left.
        if (const Ref<Relic> rare = GetRareRelic(false)) offer.push_back(rare);
    }
    Append(offer, GetMultipleRelicsOfRarity(totalRelics - static_cast<int>(offer.size()), COMMON, true));
    return offer;
}

Ref<Relic> RelicManager::GetRelicForEffect(RelicEffect effect) const {
    for (const RelicList* offers : {&_availableCommonRelics, &_availableRareRelics, &_availableBossRelics}) {
        for (const auto& relic : *offers) {
            if (relic->effect == effect) return relic;
        }
    }
    Log::Warning("RelicManager::GetRelicForEffect(): Relic for effect {} not found.", EnumName(effect));
    return nullptr;
}

RelicManager::RelicList RelicManager::GetRelicsForEffects(std::vector<RelicEffect>& effects) const {
    RelicList found;
    for (const RelicList* pool :
         {&CommonRelicPool, &RareRelicPool, &BossRelicPool, &UnavailableRelicPool, &RareScenarioRelicPool}) {
        for (const auto& relic : *pool) {
            // Searches the full pools, so relics already owned are found too. Results come in pool
            // order, and what stays in the list afterwards is what the class's pools lack.
            if (RemoveFirst(effects, relic->effect)) found.push_back(relic);
        }
    }
    return found;
}

}  // namespace Relics
