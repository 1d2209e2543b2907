/*
 * Turns a list of authored actions into changes to the deck or to a shared number. ActionExecutor
 * walks the list and calls the virtual Execute of each entry with the same DeckManager, so a later
 * action works on the deck that an earlier one left behind.
 */
#include "run/data/ModifyStateActions.h"

#include "run/data/FloatVariable.h"
#include "run/deck/DeckManager.h"

// A subclass that overrides only GetActionType, as AddRelic does, ends up here: the run is left
// unchanged and the list goes on.
void ModifyStateAction::Execute(DeckManager&) const {
    Log::Warning("ACTION TYPE {} NOT YET IMPLEMENTED.", EnumName(GetActionType()));
}

void ChangeStatAction::Describe(Fields<ChangeStatAction>& fields) {
    fields.Add("variableToAffect", &ChangeStatAction::variableToAffect).Add("amount", &ChangeStatAction::amount);
}
REGISTER_TYPE(ChangeStatAction);

// The deck plays no part in this action. variableToAffect is dereferenced directly, so the asset
// must name one.
void ChangeStatAction::Execute(DeckManager&) const { variableToAffect->Add(amount); }

void AddBallAction::Describe(Fields<AddBallAction>& fields) { fields.Add("ballToAdd", &AddBallAction::ballToAdd); }
REGISTER_TYPE(AddBallAction);

void AddBallAction::Execute(DeckManager& deck) const { deck.AddOrbToDeck(ballToAdd); }

void RemoveOrbAction::Describe(Fields<RemoveOrbAction>& fields) {
    fields.Add("random", &RemoveOrbAction::random).Add("orbToRemove", &RemoveOrbAction::orbToRemove);
}
REGISTER_TYPE(RemoveOrbAction);

// Since random starts as true, naming an orb is not enough: the flag must also be false. With
// random false and no orb named, a random one still goes.
void RemoveOrbAction::Execute(DeckManager& deck) const {
    if (!random && orbToRemove) {
        deck.RemoveSpecifiedOrbFromDeck(orbToRemove);
    } else {
        deck.RemoveRandomOrbFromDeck();
    }
}

void UpgradeBallAction::Describe(Fields<UpgradeBallAction>& fields) {
    fields.Add("BallToUpgrade", &UpgradeBallAction::BallToUpgrade);
}
REGISTER_TYPE(UpgradeBallAction);

// There is no flag here, unlike in RemoveOrbAction: naming an orb is enough to choose it.
void UpgradeBallAction::Execute(DeckManager& deck) const {
    if (BallToUpgrade) {
        deck.UpgradeSpecificOrb(BallToUpgrade);
    } else {
        deck.UpgradeRandomOrb();
    }
}

void OfferOrbAction::Describe(Fields<OfferOrbAction>& fields) {
    fields.Add("orbToRemove", &OfferOrbAction::orbToRemove).Add("orbToUpgrade", &OfferOrbAction::orbToUpgrade);
}
REGISTER_TYPE(OfferOrbAction);

// Neither orb has a random fallback, so both must be set. They may be templates, because the deck
// falls back to an equivalent orb when it does not hold the given object.
void OfferOrbAction::Execute(DeckManager& deck) const {
    deck.UpgradeSpecificOrb(orbToUpgrade);
    deck.RemoveSpecifiedOrbFromDeck(orbToRemove);
}

void AddRelic::Describe(Fields<AddRelic>& fields) {
    fields.Add("relic", &AddRelic::relic).Add("rarity", &AddRelic::rarity);
}
REGISTER_TYPE(AddRelic);

void ActionExecutor::Describe(Fields<ActionExecutor>& fields) {
    fields.Add("deckManager", &ActionExecutor::deckManager).Method("ExecuteActions", &ActionExecutor::ExecuteActions);
}
REGISTER_TYPE(ActionExecutor);

// deckManager must be set before a list with entries is run, and the list must hold no empty
// entries.
void ActionExecutor::ExecuteActions(const std::vector<Ref<ModifyStateAction>>& actions) const {
    for (const auto& action : actions) action->Execute(*deckManager);
}
