/*
 * Checks the life of an orb in the deck: drawing, persisting, copying, upgrading, and the changes
 * that conversations and actions make. DeckManager keeps the complete deck of the run, the battle
 * deck made from it and the shuffled deck that DrawBall takes from. ShuffleCompleteDeck starts
 * again from the complete deck, while ShuffleBattleDeck refills from what the battle still has.
 * Names are compared in any order after a shuffle, and in exact order for the complete deck.
 */
#include "../RunTest.h"
#include "battle/attacks/Attack.h"
#include "board/abilities/PersistentOrb.h"
#include "platform/conversation/Conversations.h"
#include "run/data/ModifyStateActions.h"
#include "run/deck/OrbPool.h"
#include "run/health/PlayerHealthController.h"

namespace {

using Battle::Attacks::Attack;
using Battle::Pachinko::PersistentOrb;
using DeckTest = RunTest;

TEST_F(DeckTest, EachOrbIsDrawnOnceAndAnExhaustedOneStaysOutUntilTheNextBattle) {
    BuildDeck({"Chert1", "Chert2", "Roe"});
    int emptied = 0;
    DeckManager::onDeckEmpty.Add(&listener, [&] { ++emptied; });
    deck->ShuffleCompleteDeck(true);
    // DrawBall gives null once the shuffled deck is used up, which ends the loop.
    DeckManager::OrbList drawn;
    while (const auto orb = deck->DrawBall()) drawn.push_back(orb);
    EXPECT_THAT(NamesOf(drawn), UnorderedElementsAre("Chert1", "Chert2", "Roe"));
    EXPECT_EQ(emptied, 1);

    // The template is enough to find the orb's copy in the battle deck. The complete deck keeps
    // its Roe, which is why it is back after the next room.
    deck->RemoveOrbFromBattleDeck(Orb("Roe"));
    deck->ShuffleBattleDeck();
    EXPECT_THAT(NamesOf(deck->shuffledDeck), UnorderedElementsAre("Chert1", "Chert2"));

    AddContent("scenes: { NextRoom: {} }");
    LoadScene("NextRoom");
    deck->ShuffleCompleteDeck(true);
    EXPECT_THAT(NamesOf(deck->shuffledDeck), UnorderedElementsAre("Chert1", "Chert2", "Roe"));
}

TEST_F(DeckTest, APersistentOrbIsDrawnAgainButUsedOnceUnlessDiscarded) {
    BuildDeck({"Burr"});
    Gain(RelicEffect::ALL_ORBS_PERSIST);
    int used = 0;
    DeckManager::onBallUsed.Add(&listener, [&] { ++used; });
    deck->ShuffleCompleteDeck(true);
    int draws = 0;
    while (deck->DrawBall()) ++draws;
    // With the relic, the one Burr is drawn three times before the deck runs out, but it counts as
    // used a single time.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(used, 1);

    deck->ShuffleBattleDeck();
    const auto drawn = deck->DrawBall()->Get<PersistentOrb>();
    // Null names no orb, so the drawn Burr stays in the shuffled deck for its further draws.
    // Naming it takes it out at once, and its counter ends at 2, not at 0.
    deck->ClearCurrentPersistCharges(nullptr);
    EXPECT_EQ(deck->shuffledDeck.size(), 1u);
    deck->ClearCurrentPersistCharges(drawn);
    EXPECT_TRUE(deck->shuffledDeck.empty());
    EXPECT_EQ(drawn->remainingPersistence, 2);
}

TEST_F(DeckTest, AMirrorOrbPlaysAsACopyOfAnotherOrNotAtAll) {
    BuildDeck({"Glass", "Chert2"});
    deck->ShuffleCompleteDeck(true);
    // With one other orb to copy, the outcome is the same however the deck is shuffled, so the
    // order can be compared.
    ASSERT_THAT(NamesOf(deck->shuffledDeck), ElementsAre("Chert2", "Chert2"));
    // The copy is an orb of its own with its own id, and the battle deck still holds the Glass
    // itself, so a later shuffle can choose anew.
    EXPECT_NE(deck->shuffledDeck[0]->Get<Attack>()->id, deck->shuffledDeck[1]->Get<Attack>()->id);
    EXPECT_THAT(NamesOf(deck->battleDeck), UnorderedElementsAre("Glass", "Chert2"));

    BuildDeck({"Glass"});
    deck->ShuffleCompleteDeck(true);
    // A lone Glass finds nothing to copy: it is left out of the shuffled deck, and that is logged
    // once.
    EXPECT_TRUE(deck->shuffledDeck.empty());
    EXPECT_EQ(TakeLogged("Unable to copy an orb"), 1);
}

TEST_F(DeckTest, TheUpgradingRelicTakesBloodOnlyForOrbsThatItUpgrades) {
    BuildDeck({});
    Gain(RelicEffect::UPGRADE_ADDED_ORBS);
    float damage = 0;
    Battle::PlayerHealthController::OnExternalDamageRequested.Add(&listener, [&](float amount) { damage += amount; });
    deck->AddOrbToDeck(Orb("Chert1"));
    deck->AddOrbToDeck(Orb("Roe"));
    EXPECT_THAT(NamesOf(), ElementsAre("Chert2", "Roe"));
    // Chert1 became Chert2 for 4 damage. Roe has no next level, so it was added as it is and cost
    // nothing.
    EXPECT_EQ(damage, 4);
    EXPECT_THAT(Profile()->QueuedOrbUnlocks, testing::Contains("test_egg"));
}

TEST_F(DeckTest, AClassHasItsOwnRaritiesForOrbs) {
    AddContent(R"(
templates:
  Heirloom:
    base: Roe
    components:
      PachinkoBall: { orbRarity: NOT_PRESENT }
      ClassOrbRarityOverride: { _class: Ravorare, orbRarityOverride: RARE }
)");
    // Heirloom has no rarity of its own and gets RARE for one class alone. It inherits the name
    // test_egg from Roe, so it is found by that name as long as the chosen class has it in a pool;
    // an unknown name is passed over.
    deck->OrbPool->AvailableOrbs = {Orb("Heirloom")};
    deck->SetupClassOrbPools(Class::Ravorare);
    EXPECT_THAT(NamesOf(deck->RareOrbPool), ElementsAre("Heirloom"));
    EXPECT_THAT(NamesOf(deck->GetOrbPrefabs({"unknown", "test_egg"})), ElementsAre("Heirloom"));
    deck->SetupClassOrbPools(Class::Nubbin);
    EXPECT_TRUE(deck->GetOrbPrefabs({"test_egg"}).empty());
}

TEST_F(DeckTest, ConversationsOfferMirrorOrbsAsThemselves) {
    BuildDeck({"Glass", "Chert2", "Chert3"});
    deck->DialoguePopulateRandomOrbs(5);
    // Five were asked for, but three orbs fill randomOrb0 to randomOrb2. Removing by the unset
    // fourth key does no harm, and the other three empty the deck, Glass included.
    EXPECT_FALSE(Conversations::GetVariable("randomOrb3").IsText());
    for (const char* key : {"randomOrb0", "randomOrb1", "randomOrb2", "randomOrb3"}) deck->DialogueRemoveOrb(key);
    EXPECT_EQ(DeckManager::DeckSize(), 0);

    BuildDeck({"Glass", "Chert2", "Chert3"});
    deck->DialoguePopulateHelpfulSpiritsEvent();
    deck->DialogueDuplicateOrb("orb1");
    deck->DialogueUpgradeOrb("orb2");
    // The copy of Glass goes to the end. The upgrade then takes Chert2 out and puts a Chert3 at
    // the end, so the older Chert3 moves up to second place.
    EXPECT_THAT(NamesOf(), ElementsAre("Glass", "Chert3", "Glass", "Chert3"));
    EXPECT_EQ(Conversations::GetVariable("upgradedLevel").AsFloat(), 3);

    // Neither Glass nor Chert3 has a next level, so the event finds no orb to offer for an
    // upgrade.
    deck->DialoguePopulateHelpfulSpiritsEvent();
    EXPECT_EQ(TakeLogged("HelpfulSpirits event has populated incorrectly"), 1);
}

TEST_F(DeckTest, ConversationsChangeTheDeck) {
    AddContent("assets: { Gifts: { type: OrbPool, AvailableOrbs: [$Burr, $Chert3] } }");
    const auto gifts = Content::Get<OrbPool>("Gifts");
    // Each change starts from Chert2, Roe, Chert1. Upgraded stones leave their places and join at
    // the end, after Roe. The conversion swaps both stones for a single Burr, and the lowest stone
    // picked is Chert1.
    const std::pair<std::function<void()>, Names> cases[] = {
        {[&] { deck->DialogueUpgradeAllStones(); }, {"Roe", "Chert3", "Chert2"}},
        {[&] { deck->DialogueRemoveFirstEgg(); }, {"Chert2", "Chert1"}},
        {[&] { deck->DialogueConvertStonesToObelisks(gifts); }, {"Roe", "Burr"}},
        {[&] { deck->DialogueRemoveAllOrbsAndAddNew(gifts); }, {"Burr", "Chert3"}},
        {[&] { deck->DialoguePopulateLowestStones(0), deck->DialogueRemoveOrb("randomOrb0"); }, {"Chert2", "Roe"}},
    };
    for (const auto& [change, expected] : cases) {
        BuildDeck({"Chert2", "Roe", "Chert1"});
        change();
        EXPECT_EQ(NamesOf(), expected);
    }
}

TEST_F(DeckTest, ActionsAreCarriedOutInOrder) {
    AddContent(R"(
assets:
  Executor: { type: ActionExecutor, deckManager: DeckManager }
  Gift: { type: AddBallAction, ballToAdd: $Roe }
  Keepsake: { type: AddRelic }
  Trade: { type: OfferOrbAction, orbToUpgrade: $Chert1, orbToRemove: $Roe }
)");
    BuildDeck({"Chert1"});
    // Holds the function itself, so that action("Gift") looks up an action by name.
    const auto action = Content::Get<ModifyStateAction>;
    Content::Get<ActionExecutor>("Executor")->ExecuteActions({action("Gift"), action("Keepsake"), action("Trade")});
    // Trade removes the Roe that Gift has just added and turns Chert1 into Chert2. Keepsake in
    // between is merely logged and does not stop the rest.
    EXPECT_THAT(NamesOf(), ElementsAre("Chert2"));
    EXPECT_EQ(TakeLogged("ACTION TYPE ADD_RELIC NOT YET IMPLEMENTED."), 1);
}

}  // namespace
