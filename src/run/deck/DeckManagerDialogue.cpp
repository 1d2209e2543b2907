/*
 * Lets a conversation offer orbs to the player and then add, remove, copy or upgrade them. A step
 * that makes an offer reshuffles the pile, maps keys such as randomOrb0 to orbs and sets the text
 * variables that name them. A later step that is given a key looks it up in that map, so it has to
 * come after the offer and before the map is cleared. Offers taken from the pile are battle
 * copies, whereas the changes go to the complete deck.
 */
#include "battle/attacks/Attack.h"
#include "common/ListExtensions.h"
#include "platform/conversation/Conversations.h"
#include "run/deck/DeckManager.h"
#include "run/deck/OrbPool.h"

using Battle::Attacks::Attack;
using NubbinUtils::ListExtensions::Append;

namespace {

constexpr int HIGHEST_LEVEL = 3;

/// Lets a conversation's text name the orb.
void NameOrb(std::string_view variable, DeckManager::Orb orb) {
    Conversations::SetVariable(variable, orb->Get<Attack>()->GetNameWithLevel());
}

// Works on its own copy of the list, so the caller's stays whole, and keeps the order of the orbs
// that remain.
DeckManager::OrbList OfLevel(DeckManager::OrbList orbs, int level) {
    std::erase_if(orbs, [level](DeckManager::Orb orb) { return orb->Get<Attack>()->Level != level; });
    return orbs;
}

// Picks with replacement: three picks may name the same orb twice. OrbPool::GetRandomOrbs, in
// contrast, deals from a shuffled list.
DeckManager::OrbList RandomPicks(const OrbPool& pool, int count) {
    DeckManager::OrbList picks;
    for (int i = 0; i < count; ++i) picks.push_back(Random::Pick(pool.AvailableOrbs));
    return picks;
}

bool IsEgg(DeckManager::Orb orb) { return orb->Get<Attack>()->IsEgg(); }

}  // namespace

void DeckManager::DescribeDialogueHooks(Fields<DeckManager>& fields) {
    // The overload that takes an orb comes first, since any text would do for a key.
    fields.Method("DialogueRemoveOrb", static_cast<void (DeckManager::*)(Orb)>(&DeckManager::DialogueRemoveOrb))
        .Method("DialogueRemoveOrb",
                static_cast<void (DeckManager::*)(const std::string&)>(&DeckManager::DialogueRemoveOrb))
        .Method("ClearDialogueOrbMapping", &DeckManager::ClearDialogueOrbMapping)
        .Method("DialoguePopulateRandomOrbs", &DeckManager::DialoguePopulateRandomOrbs)
        .Method("DialoguePopulateUpgradableOrbs", &DeckManager::DialoguePopulateUpgradableOrbs)
        .Method("DialoguePopulateLowestStones", &DeckManager::DialoguePopulateLowestStones)
        .Method("DialoguePopulateHelpfulSpiritsEvent", &DeckManager::DialoguePopulateHelpfulSpiritsEvent)
        .Method("DialoguePopulateNumberOfUpgradeableOrbs", &DeckManager::DialoguePopulateNumberOfUpgradeableOrbs)
        .Method("DialoguePopulatePlayerOwnsEgg", &DeckManager::DialoguePopulatePlayerOwnsEgg)
        .Method("DialogueUpgradeOrb", &DeckManager::DialogueUpgradeOrb)
        .Method("DialogueDuplicateOrb", &DeckManager::DialogueDuplicateOrb)
        .Method("DialogueAddOrb", &DeckManager::DialogueAddOrb)
        .Method("AddRandomOrbFromPool", &DeckManager::AddRandomOrbFromPool)
        .Method("AddThreeRandomOrbsFromPool", &DeckManager::AddThreeRandomOrbsFromPool)
        .Method("DialogueAddMultipleOrbs", &DeckManager::DialogueAddMultipleOrbs)
        .Method("DialogueRemoveAllOrbsAndAddNew", &DeckManager::DialogueRemoveAllOrbsAndAddNew)
        .Method("DialogueDuplicateRandomOrb", &DeckManager::DialogueDuplicateRandomOrb)
        .Method("DialogueUpgradeRandomOrb", &DeckManager::DialogueUpgradeRandomOrb)
        .Method("DialogueUpgradeAllStones", &DeckManager::DialogueUpgradeAllStones)
        .Method("DialogueConvertStonesToObelisks", &DeckManager::DialogueConvertStonesToObelisks)
        .Method("DialogueRemoveFirstEgg", &DeckManager::DialogueRemoveFirstEgg);
}

/// Afterwards the pile holds exactly one copy of every orb, in random order.
void DeckManager::BeginDialogueOffer() {
    // Keys of an earlier offer must not resolve to orbs of that offer, and
    // DialoguePopulateRandomOrbs counts on a map that starts empty.
    ClearDialogueOrbMapping();
    // A mirror orb has to be offered as itself. With REPLACE the player would be shown a copy of
    // some other orb in its place.
    Shuffle(true, Mirrors::KEEP);
}

// Offers fewer when the list is short: a count of 3 with two orbs sets randomOrb0 and randomOrb1,
// and leaves the variable randomOrb2 as it was.
void DeckManager::OfferOrbs(const OrbList& orbs, int count) {
    for (int i = 0; i < std::min(count, static_cast<int>(orbs.size())); ++i) {
        const std::string key = fmt::format("randomOrb{}", i);
        _dialogueOrbMapping[key] = orbs[i];
        NameOrb(key, orbs[i]);
    }
}

// An unknown key gives none, which the callers take as nothing to do.
DeckManager::Orb DeckManager::OfferedOrb(const std::string& key) const {
    const auto found = _dialogueOrbMapping.find(key);
    return found == _dialogueOrbMapping.end() ? nullptr : found->second;
}

void DeckManager::DialoguePopulateRandomOrbs(int numChosen) {
    BeginDialogueOffer();
    // The top of the pile is its last element, so the reversed list offers the top orb first.
    OfferOrbs({shuffledDeck.rbegin(), shuffledDeck.rend()}, numChosen);
    // Takes the offered orbs off the pile. The map holds exactly these, one key each: from a pile
    // of a, b, c, d with two chosen, d and c are offered, and a and b stay.
    shuffledDeck.resize(shuffledDeck.size() - _dialogueOrbMapping.size());
}

void DeckManager::DialoguePopulateUpgradableOrbs(int numChosen) {
    BeginDialogueOffer();
    OfferOrbs(GetShuffledUpgradeableOrbs(), numChosen);
}

void DeckManager::DialoguePopulateLowestStones(int numChosen) {
    BeginDialogueOffer();
    OrbList lowestFirst;
    // Goes through the levels from 1 up, so that with stones of levels 2, 1 and 3 the offer starts
    // with the level 1 stone. These are the player's own orbs, not copies from the pile.
    for (int level = 1; level <= HIGHEST_LEVEL; ++level) Append(lowestFirst, OfLevel(Stones(), level));
    // At least one stone is offered, even when the conversation asks for 0, provided there is one.
    OfferOrbs(lowestFirst, std::max(numChosen, 1));
}

// Offers one orb of each level from 1 to 3. All three are found before the first is mapped, so a
// deck that lacks a level leaves the map empty instead of half filled.
void DeckManager::DialoguePopulateHelpfulSpiritsEvent() {
    BeginDialogueOffer();
    OrbList oneOfEach;
    for (int level = 1; level <= HIGHEST_LEVEL; ++level) {
        const OrbList candidates = OfLevel(shuffledDeck, level);
        if (candidates.empty()) return Log::Error("Error! HelpfulSpirits event has populated incorrectly!");
        // The filter keeps the order of the pile, so this is the topmost orb of its level.
        oneOfEach.push_back(candidates.back());
    }
    for (const Orb& orb : oneOfEach) {
        // The key follows the level, not the position: the level 2 orb is mapped as orb2 and named
        // to the text by orb2Name.
        const std::string key = fmt::format("orb{}", orb->Get<Attack>()->Level);
        _dialogueOrbMapping[key] = orb;
        NameOrb(key + "Name", orb);
    }
}

void DeckManager::DialoguePopulateNumberOfUpgradeableOrbs() const {
    Conversations::SetVariable("num_upgrades", static_cast<int>(GetUpgradeableOrbs().size()));
}

void DeckManager::DialoguePopulatePlayerOwnsEgg() const {
    Conversations::SetVariable("player_has_egg", std::ranges::any_of(completeDeck, IsEgg));
}

// The variables are set only after an upgrade took place. With an unknown key or an orb that has
// no next level they keep their former values.
void DeckManager::DialogueUpgradeOrb(const std::string& orbKey) {
    const Orb offered = OfferedOrb(orbKey);
    const Orb nextLevel = offered ? UpgradeSpecificOrb(offered) : nullptr;
    if (!nextLevel) return;
    Conversations::SetVariable("upgradedOrb", nextLevel->Get<Attack>()->Name());
    NameOrb("upgradedOrbVerbose", nextLevel);
    Conversations::SetVariable("upgradedLevel", nextLevel->Get<Attack>()->Level);
}

void DeckManager::DialogueRemoveOrb(const std::string& orbKey) {
    if (const Orb offered = OfferedOrb(orbKey)) DialogueRemoveOrb(offered);
}

void DeckManager::DialogueRemoveOrb(Orb orb) {
    RemoveSpecifiedOrbFromDeck(orb);
    NameOrb("lostOrb", orb);
}

void DeckManager::DialogueDuplicateOrb(const std::string& orbKey) {
    const Orb offered = OfferedOrb(orbKey);
    if (!offered) return;
    AddOrbToDeck(offered);
    NameOrb("dupeOrb", offered);
}

void DeckManager::DialogueAddOrb(Orb orb) {
    AddOrbToDeck(orb);
    NameOrb("addedOrb", orb);
}

// Adds each orb and names them orb0, orb1 and so on for the text. The map is cleared but not
// filled again, so these names are no keys for a later removal or upgrade.
void DeckManager::AddNamedOrbs(const OrbList& orbs) {
    ClearDialogueOrbMapping();
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        AddOrbToDeck(orbs[i]);
        NameOrb(fmt::format("orb{}", i), orbs[i]);
    }
}

void DeckManager::AddRandomOrbFromPool(Ref<::OrbPool> pool) { AddNamedOrbs(RandomPicks(*pool, 1)); }

void DeckManager::AddThreeRandomOrbsFromPool(Ref<::OrbPool> pool) { AddNamedOrbs(RandomPicks(*pool, 3)); }

void DeckManager::DialogueAddMultipleOrbs(Ref<::OrbPool> pool) { AddNamedOrbs(pool->AvailableOrbs); }

void DeckManager::DialogueRemoveAllOrbsAndAddNew(Ref<::OrbPool> pool) {
    completeDeck.clear();
    AddNamedOrbs(pool->AvailableOrbs);
}

void DeckManager::DialogueDuplicateRandomOrb() {
    BeginDialogueOffer();
    // After the shuffle the top of the pile is a random orb, and its battle copy serves as the
    // model for the new one.
    if (!shuffledDeck.empty()) AddNamedOrbs({shuffledDeck.back()});
}

void DeckManager::DialogueUpgradeRandomOrb() {
    BeginDialogueOffer();
    const OrbList candidates = GetShuffledUpgradeableOrbs();
    if (candidates.empty()) return;
    // The old orb is named before the upgrade, while it is still in the deck; orb1 then names what
    // it became.
    NameOrb("orb0", candidates.front());
    NameOrb("orb1", UpgradeSpecificOrb(candidates.front()));
}

void DeckManager::DialogueUpgradeAllStones() {
    // The list is built before the first upgrade, so changes to the deck do not disturb the loop,
    // and a stone that goes from level 1 to 2 is not met again and raised to 3.
    for (const Orb& stone : Upgradeable(Stones())) UpgradeSpecificOrb(stone);
}

void DeckManager::DialogueConvertStonesToObelisks(Ref<::OrbPool> pool) {
    OrbList replacements;
    for (const Orb& stone : Stones()) {
        // Each stone brings in every orb of its level from the pool. Two level 1 stones and a pool
        // with one level 1 orb give two of that orb; a stone whose level the pool lacks is removed
        // without a replacement.
        Append(replacements, OfLevel(pool->AvailableOrbs, stone->Get<Attack>()->Level));
        RemoveSpecifiedOrbFromDeck(stone);
    }
    for (const Orb& orb : replacements) AddOrbToDeck(orb);
}

void DeckManager::DialogueRemoveFirstEgg() {
    const auto egg = std::ranges::find_if(completeDeck, IsEgg);
    if (egg != completeDeck.end()) completeDeck.erase(egg);
}
