/*
 * Builds the draw pile, deals from it, and carries the effects of firing back to the decks. A
 * battle starts by cloning the complete deck into the battle deck; the pile then refers to those
 * clones, and a reload refills it from the battle deck without cloning them again. Since they are
 * the same objects, what an orb gains in battle lasts through reloads until the next renewal. The
 * complete deck is reached only by changes meant to be permanent.
 */
#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackHooks.h"
#include "board/abilities/OrbMarkers.h"
#include "board/abilities/PersistentOrb.h"
#include "run/deck/DeckData.h"
#include "run/deck/DeckManager.h"
#include "run/deck/OrbContainers.h"

using Battle::Attacks::Attack;
using Battle::Pachinko::PersistentOrb;

namespace {

constexpr int MIRROR_ATTEMPTS = 20;

bool IsMirror(DeckManager::Orb orb) { return orb->Has<Battle::Pachinko::BallBehaviours::CopyOrbOnReload>(); }

// Swaps each place with a random one from the rest of the list, on a copy, so the deck itself
// keeps its order. An empty list or a single orb passes through unchanged.
DeckManager::OrbList Shuffled(DeckManager::OrbList orbs) {
    const int count = static_cast<int>(orbs.size());
    for (int i = 0; i < count - 1; ++i) std::swap(orbs[i], orbs[i + Random::Range(0, count - i)]);
    return orbs;
}

DeckManager::Orb FindById(const DeckManager::OrbList& orbs, const std::string& id) {
    const auto found = std::ranges::find_if(orbs, [&](DeckManager::Orb orb) { return orb->Get<Attack>()->id == id; });
    return found == orbs.end() ? nullptr : *found;
}

}  // namespace

void DeckManager::ShuffleCompleteDeck(bool fromComplete) { Shuffle(fromComplete, Mirrors::REPLACE); }

void DeckManager::Shuffle(bool fromComplete, Mirrors mirrors) {
    if (Application::IS_DEBUG_BUILD && completeDeck.empty()) {
        Log::Info("ShuffleCompleteDeck called without any deck information. Using DebugDeck. {} len: {}",
                  _debugDeck->Name(), _debugDeck->Balls.size());
        InstantiateDeck(_debugDeck->Balls);
    }
    const OrbList& source = fromComplete ? completeDeck : battleDeck;
    OrbList order = Shuffled(source);
    if (fromComplete) {
        RenewBattleDeck(order);
        // The pile must hold the new battle copies, not the player's own orbs. They are already in
        // random order, because they were cloned from the shuffled list.
        order = battleDeck;
    }

    shuffledDeck.clear();
    for (Orb orb : order) {
        // Only the pile gets the replacement. The mirror orb stays in the battle deck, so each
        // reload picks a model for it anew.
        if (mirrors == Mirrors::REPLACE && IsMirror(orb)) orb = CopyForMirror(source);
        // A mirror orb that found no model is left out, and the pile is one orb shorter.
        if (!orb) continue;
        if (const auto persistent = orb->Get<PersistentOrb>()) persistent->ResetPersistenceLevel();
        shuffledDeck.push_back(orb);
    }
    onDeckShuffled(static_cast<int>(shuffledDeck.size()));
}

void DeckManager::RenewBattleDeck(const OrbList& orbs) {
    if (!battleDeckOrbContainerInstance)
        battleDeckOrbContainerInstance = Instantiate(battleDeckOrbContainerPrefab)->Object();
    // This also removes the copies made for mirror orbs, which hang under the same container
    // though the battle deck does not list them.
    battleDeckOrbContainerInstance->DestroyChildren();
    battleDeck.clear();
    for (const Orb& orb : orbs) battleDeck.push_back(Instantiate(orb, {.parent = battleDeckOrbContainerInstance}));
}

DeckManager::Orb DeckManager::CopyForMirror(const OrbList& source) const {
    // The number of attempts is bounded because a deck of nothing but mirror orbs would never
    // yield a model.
    for (int attempt = 0; attempt < MIRROR_ATTEMPTS; ++attempt) {
        const Orb model = Random::Pick(source);
        if (IsMirror(model)) continue;
        const Orb copy = Instantiate(model, {.parent = battleDeckOrbContainerInstance});
        copy->Get<Attack>()->SetId();
        return copy;
    }
    Log::Warning("Unable to copy an orb, maybe the user has only Zazezors?");
    return nullptr;
}

DeckManager::Orb DeckManager::DrawBall() {
    if (shuffledDeck.empty()) return nullptr;
    const Orb orb = shuffledDeck.back();
    const auto persistent = orb->Get<PersistentOrb>();
    // A persistent orb stays on top of the pile until its count falls below 0. If a draw takes one
    // off, a level of 2 runs through 2, 1 and 0 and gives three draws.
    if (persistent && persistent->remainingPersistence >= 0) {
        if (persistent->remainingPersistence == persistent->modifiedPersistLevel()) onBallUsed(orb);
        persistent->DecreasePersistenceLevel();
        if (persistent->remainingPersistence < 0) shuffledDeck.pop_back();
    } else {
        onBallUsed(orb);
        shuffledDeck.pop_back();
    }
    // Told after the pile is updated, so a listener that looks at its size finds this draw already
    // counted.
    onBallDrawn(orb);
    if (shuffledDeck.empty()) onDeckEmpty();
    return orb;
}

DeckManager::OrbList DeckManager::GetShuffledUpgradeableOrbs() const {
    return Upgradeable({shuffledDeck.rbegin(), shuffledDeck.rend()});
}

// The pile is left alone: a copy that is waiting there can still be drawn, and is gone from the
// next reload on.
void DeckManager::RemoveOrbFromBattleDeck(Orb orb) { RemoveEquivalent(battleDeck, orb); }

void DeckManager::ClearCurrentPersistCharges(Ref<PersistentOrb> inPlay) {
    if (!inPlay || shuffledDeck.empty()) return;
    // Below the full level means it was drawn, and 0 or more means it was not yet popped, so the
    // orb it came from is still on top. At level 2 that holds for 1 and 0, but not for 2 or -1.
    const bool isStillOnPile =
        inPlay->remainingPersistence >= 0 && inPlay->remainingPersistence < inPlay->modifiedPersistLevel();
    if (!isStillOnPile) return;
    const Orb source = shuffledDeck.back();
    shuffledDeck.pop_back();
    source->Get<PersistentOrb>()->ResetPersistenceLevel();
}

// The fired orb is a clone, so its id leads back to the battle copy, which keeps changes for this
// battle, and to the owned orb, which keeps the permanent ones. An id that a deck does not know
// changes nothing there.
void DeckManager::ModifyStatsOnFire(Orb firedOrb) {
    const std::string& id = firedOrb->Get<Attack>()->id;
    if (const Orb battleCopy = FindById(battleDeck, id)) ApplyAllFireStatModsToOrb(battleCopy);
    if (const Orb owned = FindById(completeDeck, id)) {
        for (const auto& part : owned->GetAll<Battle::Attacks::Interfaces::IModifiesPermanentStats>())
            part->ModifyStatsOnFire();
    }
}

void DeckManager::ApplyAllFireStatModsToOrb(Orb orb) {
    // The orbs lie under a switched-off container, so the search has to include inactive objects.
    for (const auto& part :
         orb->GetAllInChildren<Battle::Attacks::Interfaces::IModifiesBattleStats>(Search::INCLUDE_INACTIVE)) {
        part->ModifyStatsOnFire();
    }
}
