/*
 * Checks abilities that refresh the board, in a real battle because they depend on drawing orbs,
 * leaving by slots and the player's health. Handlers on the static events count the refreshes or
 * write them into a string, which shows their order as well.
 */
#include "board/slots/SlotTrigger.h"
#include "support/BattleTest.h"

namespace {

class RefreshAbilityTest : public BattleTest {};

TEST_F(RefreshAbilityTest, ADrawCostsHealthForItsOwnRefreshAlone) {
    const auto orb =
        OrbWith("RefreshBoardOnDrawAndDamageSelf: { minusTotal: 1 }, PersistentOrb: { basePersistLevel: 0 }");
    // The Dummy stands far back in slot 6, so it does not strike during the one turn played and
    // health changes only through the orb.
    Start({.orbs = {orb, orb}, .roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 6 }]"});

    // The draw found nothing to bring back, and this refresh is not the orb's.
    Fire();
    Strike(5);
    // Brings five pegs back at no cost, because this refresh was not caused by drawing the orb.
    Controller()->ResetField();
    EXPECT_EQ(PlayerHealth(), 100);

    Strike(4);
    ASSERT_TRUE(AwaitOrb());
    // Drawing the second orb restores the four popped pegs and costs 4 - 1 = 3, the 1 being
    // minusTotal.
    EXPECT_EQ(PlayerHealth(), 97);
}

TEST_F(RefreshAbilityTest, ATeleporterLeavesByItsSecondSlotAndOnlyThenRefreshes) {
    const auto orb = OrbWith("TeleportToTop: {}, RefreshBoardOnPachinkoExit: {}");
    Start({.orbs = {orb, orb}});
    std::string story;
    SlotTrigger::onSlotTriggerActivated.Add(&listener, [&] { story += "slot "; });
    BattleController::onRefreshPotionActivated.Add(&listener, [&] { story += "refresh"; });

    Fire();
    ASSERT_TRUE(StepUntil([] { return Orb()->Object().Position().y > 4.5f; }));
    // The orb has gone from the bottom back to the top, and its first slot was neither announced
    // nor followed by a refresh.
    EXPECT_EQ(story, "");
    ASSERT_TRUE(StepUntil([] { return Orb()->IsAwaitingResults(); }));
    EXPECT_EQ(story, "slot refresh");
}

TEST_F(RefreshAbilityTest, CountedRefreshesStopAtTheirLimitAndFeedAStatus) {
    const auto orb = OrbWith(
        "RefreshBoardOnPegHits: { refreshesOnFirstHit: true, hitsUntilRefresh: 2, refreshLimit: 3 },"
        "GainStatusEffectOnRefresh: { statusEffect: Finesse, intensity: 1, numberOfRefreshToTrigger: 2 }");
    Start({.orbs = {orb, orb}});
    int refreshes = 0;
    int statuses = 0;
    BattleController::onRefreshPotionActivated.Add(&listener, [&] { ++refreshes; });
    Battle::StatusEffects::PlayerStatusEffectController::OnStatusEffectsAdded.Add(&listener, [&] { ++statuses; });

    Fire();
    const auto plainPeg = Instantiate(Content::GetTemplate("RegularPeg"))->Get<Peg>();
    // The hits are handed straight to the orb's handler with a peg made for the purpose, so
    // exactly twelve count.
    for (int hit = 0; hit < 12; ++hit) Orb()->OnPachinkoBallPegHit(plainPeg);
    // One refresh for the first hit, then three counted ones up to the limit; a refresh for every
    // two of twelve hits would have gone further. Every second refresh grants the status, hence
    // two.
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(statuses, 2);
}

}  // namespace
