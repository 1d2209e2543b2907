/*
 * Keeps the run's deck and the pools that new orbs are drawn from. SetupClassOrbPools sorts the
 * available orbs by rarity for a class, and must run before anything draws from the pools or looks
 * up prefabs. InstantiateDeck creates the container object that holds the deck's orbs; until it
 * exists, adding an orb only marks it as unlocked. The deck holds copies of templates, so removal
 * can match by equivalence as well as by identity. Public additions and removals end by raising
 * onDeckSizeChanged, which tells listeners to look again.
 */
#include "run/deck/DeckManager.h"

#include "battle/attacks/Attack.h"
#include "common/ListExtensions.h"
#include "run/deck/ClassOrbRarityOverride.h"
#include "run/deck/DeckData.h"
#include "run/deck/OrbContainers.h"
#include "run/deck/OrbPool.h"
#include "run/health/PlayerHealthController.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"

using Battle::Attacks::Attack;
using Nubbin::ClassSystem::Class;
using namespace NubbinUtils::ListExtensions;

namespace {

// A draw from 0 to 1 up to these picks the common and the uncommon pool.
constexpr float COMMON_POOL_LIMIT = 0.6f;
constexpr float UNCOMMON_POOL_LIMIT = 0.9f;

/// The price in health of `UPGRADE_ADDED_ORBS`.
constexpr float ADDED_ORB_UPGRADE_DAMAGE = 4;
// What `ADD_ORBS_AND_UPGRADE` gives.
constexpr int RELIC_ORBS_ADDED = 2;
constexpr int RELIC_ORBS_UPGRADED = 4;

// Takes the list by value and thins out that copy, so passing completeDeck leaves the deck itself
// untouched. Every orb in the list must carry an Attack.
DeckManager::OrbList Where(DeckManager::OrbList orbs, const std::function<bool(const Attack&)>& keep) {
    std::erase_if(orbs, [&](DeckManager::Orb orb) { return !keep(*orb->Get<Attack>()); });
    return orbs;
}

}  // namespace

REGISTER_TYPE(Data::Deck::CompleteDeckOrbContainer);
REGISTER_TYPE(Data::Deck::BattleDeckOrbContainer);

void DeckManager::Describe(Fields<DeckManager>& fields) {
    fields.Add("_relicManager", &DeckManager::_relicManager)
        .Add("completeDeckOrbContainerPrefab", &DeckManager::completeDeckOrbContainerPrefab)
        .Add("battleDeckOrbContainerPrefab", &DeckManager::battleDeckOrbContainerPrefab)
        .Add("OrbPool", &DeckManager::OrbPool)
        .Add("_debugDeck", &DeckManager::_debugDeck)
        .Method("AddOrbToDeck", &DeckManager::AddOrbToDeck)
        .Method("RemoveRandomOrbFromDeck", &DeckManager::RemoveRandomOrbFromDeck)
        .Method("UpgradeRandomOrb", &DeckManager::UpgradeRandomOrb)
        .Method("DuplicateAllOrbs", &DeckManager::DuplicateAllOrbs)
        .Method("RemoveHalfOrbs", &DeckManager::RemoveHalfOrbs);
    DescribeDialogueHooks(fields);
}
REGISTER_TYPE(DeckManager);

DeckManager::OrbList DeckManager::Upgradeable(OrbList orbs) {
    return Where(std::move(orbs), [](const Attack& attack) { return static_cast<bool>(attack.NextLevelPrefab); });
}

DeckManager::OrbList DeckManager::Stones() { return Where(completeDeck, &Attack::IsStone); }

DeckManager::OrbList DeckManager::GetUpgradeableOrbs() const { return Upgradeable(completeDeck); }

DeckManager::OrbList DeckManager::GetOrbsForParticularLevel(int level) const {
    return Where(completeDeck, [level](const Attack& attack) { return attack.Level == level; });
}

int DeckManager::GetNumberOfStonesInDeck() const { return static_cast<int>(Stones().size()); }

// The old deck is cleared first, so orbs must not refer to completeDeck itself. The container has
// to be ready before the loop, because AddOrbToDeckSilent appends nothing without it. An existing
// container is emptied and used again; a new one is kept across scenes, as the deck outlives a
// single room. battleDeck is left empty here, and onDeckSizeChanged is not raised.
void DeckManager::InstantiateDeck(const OrbList& orbs) {
    completeDeck.clear();
    battleDeck.clear();
    if (HasCompleteDeck()) {
        completeDeckOrbContainerInstance->DestroyChildren();
    } else {
        completeDeckOrbContainerInstance = Instantiate(completeDeckOrbContainerPrefab)->Object();
        completeDeckOrbContainerInstance->KeepAcrossScenes();
    }
    for (const Orb& orb : orbs) AddOrbToDeckSilent(orb);
}

// Does nothing once the deck has orbs, so it cannot overwrite a run in progress.
void DeckManager::SafeDebugInstantiateDeck(Class selectedClass) {
    if (!completeDeck.empty()) return;
    SetupClassOrbPools(selectedClass);
    InstantiateDeck(_debugDeck->Balls);
}

// With the relic in effect, an orb that has a next level joins as that level and costs 4 health.
// An orb already at its top level joins as it is, free of charge.
void DeckManager::AddOrbToDeck(Orb orb) {
    if (_relicManager->AttemptUseRelic(Relics::RelicEffect::UPGRADE_ADDED_ORBS)) {
        if (const Orb nextLevel = orb->Get<Attack>()->NextLevelPrefab) {
            orb = nextLevel;
            Battle::PlayerHealthController::OnExternalDamageRequested(ADDED_ORB_UPGRADE_DAMAGE);
        }
    }
    AddOrbToDeckSilent(orb);
    onDeckSizeChanged();
}

void DeckManager::AddOrbToDeckSilent(Orb orb) {
    Saving::PersistentPlayerData::Instance()->SetOrbUnlocked(orb->Get<Attack>()->locNameString);
    if (HasCompleteDeck()) AppendCopyOf(orb);
}

// Needs the container to exist, as it becomes the copy's parent. SetId is called on the copy, not
// on the template.
void DeckManager::AppendCopyOf(Orb orb) {
    const Orb copy = Instantiate(orb, {.parent = completeDeckOrbContainerInstance});
    copy->Get<Attack>()->SetId();
    completeDeck.push_back(copy);
}

// The check for an empty deck comes first because Pick needs something to choose from.
void DeckManager::RemoveRandomOrbFromDeck() {
    if (!completeDeck.empty()) RemoveSpecifiedOrbFromDeck(Random::Pick(completeDeck));
}

bool DeckManager::RemoveEquivalent(OrbList& orbs, Orb orb) {
    const auto found = std::ranges::find_if(orbs, [orb](Orb other) { return Attack::IsEquivalent(other, orb); });
    if (found == orbs.end()) return false;
    orbs.erase(found);
    return true;
}

// Looks for the very object first, then for an equivalent one, so a caller may pass a template. If
// neither is found the deck stays as it was and a warning is logged, but the size signal is still
// raised.
void DeckManager::RemoveSpecifiedOrbFromDeck(Orb orb) {
    if (!RemoveFirst(completeDeck, orb) && !RemoveEquivalent(completeDeck, orb)) {
        Log::Warning("Attempt to remove {} from completeDeck failed.", orb->Get<Attack>()->GetNameWithLevel());
    }
    onDeckSizeChanged();
}

// Without deepRemove, only an orb that is itself in the deck is removed: no equivalent is taken in
// its place and no warning is logged.
void DeckManager::SoftRemoveSpecifiedOrbFromDeck(Orb orb, bool deepRemove) {
    if (deepRemove || Contains(completeDeck, orb)) RemoveSpecifiedOrbFromDeck(orb);
}

DeckManager::Orb DeckManager::UpgradeRandomOrb() {
    const Orb pick = PickOrNone(GetUpgradeableOrbs());
    return pick ? UpgradeSpecificOrb(pick) : nullptr;
}

// Returns the next level's template, not the copy placed in the deck, or null if there is no next
// level. The copy is appended before the old orb goes, so the one signal raised by the removal
// finds the deck at its final size. AddOrbToDeck is bypassed, so the relic for added orbs neither
// lifts the result a further level nor costs health.
DeckManager::Orb DeckManager::UpgradeSpecificOrb(Orb toUpgrade) {
    const Orb nextLevel = toUpgrade->Get<Attack>()->NextLevelPrefab;
    if (!nextLevel) return nullptr;
    AppendCopyOf(nextLevel);
    RemoveSpecifiedOrbFromDeck(toUpgrade);
    return nextLevel;
}

// Adds first, so the new orbs can be among those upgraded. Each of the 4 upgrades picks anew, so
// one orb may rise several levels, and a pick that finds nothing to upgrade is passed over.
void DeckManager::RelicModifyDeck(Ref<Relics::Relic> relic) {
    if (!HasCompleteDeck() || relic->effect != Relics::RelicEffect::ADD_ORBS_AND_UPGRADE) return;
    for (int i = 0; i < RELIC_ORBS_ADDED; ++i) {
        if (const Orb orb = PickOrNone(GetRandomOrbPool())) AddOrbToDeck(orb);
    }
    for (int i = 0; i < RELIC_ORBS_UPGRADED; ++i) UpgradeRandomOrb();
}

void DeckManager::DuplicateAllOrbs() {
    ShuffleCompleteDeck(true);
    // Loops over a copy of the list, because AddOrbToDeck appends to completeDeck and would
    // invalidate a loop over it.
    for (const Orb& orb : OrbList(completeDeck)) AddOrbToDeck(orb);
}

// The count is fixed before the first removal, and halves round down: a deck of 7 loses 3 and
// keeps 4.
void DeckManager::RemoveHalfOrbs() {
    for (int left = DeckSize() / 2; left > 0; --left) RemoveRandomOrbFromDeck();
}

// Clearing first lets this be called again for another class without orbs piling up. An orb whose
// final rarity is NOT_PRESENT lands in no pool, so the class is never offered it from them.
void DeckManager::SetupClassOrbPools(Class selectedClass) {
    using enum PachinkoBall::OrbRarity;
    for (OrbList* pool : {&CommonOrbPool, &UncommonOrbPool, &RareOrbPool, &SpecialOrbPool}) pool->clear();
    for (const Orb& orb : OrbPool->AvailableOrbs) {
        switch (ClassSystem::ClassOrbRarityOverride::GetFinalRarityForOrb(orb, selectedClass)) {
            case COMMON: CommonOrbPool.push_back(orb); break;
            case UNCOMMON: UncommonOrbPool.push_back(orb); break;
            case RARE: RareOrbPool.push_back(orb); break;
            case SPECIAL: SpecialOrbPool.push_back(orb); break;
            case NOT_PRESENT: break;
        }
    }
    _selectedClass = selectedClass;
}

// A draw of 0.5 gives the common pool, 0.75 the uncommon and 0.95 the rare. An empty uncommon or
// rare pool falls back to the common one, which may itself be empty, so callers must check their
// pick. The special pool is never chosen here.
const DeckManager::OrbList& DeckManager::GetRandomOrbPool() const {
    const float draw = Random::Value();
    if (draw <= COMMON_POOL_LIMIT) return CommonOrbPool;
    const OrbList& pool = draw <= UNCOMMON_POOL_LIMIT ? UncommonOrbPool : RareOrbPool;
    return pool.empty() ? CommonOrbPool : pool;
}

// The result follows the order of nameKeys and repeats an orb whose key is repeated. Keys that are
// in none of the current class's pools are skipped, so the result can be shorter than the request.
// If two orbs share a key, emplace keeps the first, with the common pool searched before the
// others.
DeckManager::OrbList DeckManager::GetOrbPrefabs(const std::vector<std::string>& nameKeys) const {
    std::map<std::string, Orb> byKey;
    for (const OrbList* pool : {&CommonOrbPool, &UncommonOrbPool, &RareOrbPool, &SpecialOrbPool}) {
        for (const Orb& orb : *pool) byKey.emplace(orb->Get<Attack>()->locNameString, orb);
    }
    OrbList orbs;
    for (const std::string& key : nameKeys) {
        if (byKey.contains(key)) orbs.push_back(byKey.at(key));
    }
    return orbs;
}
