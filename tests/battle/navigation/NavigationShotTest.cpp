/*
 * Covers the way out of a battle: the shot that picks the next room, the final battle that has no
 * such shot, and the end screens. Tests reach the fork through WinAndWalkToFork, then fire real
 * orbs or raise onSlotTriggerActivated directly to choose an exact slot. The outcome is read from
 * the player's health, the battle state, chosenNextNodeIndex and the active scene.
 */
#include "battle/navigation/PostBattleController.h"
#include "board/slots/SlotTrigger.h"
#include "playtest/players/Hands.h"
#include "run/data/StaticGameData.h"
#include "support/BattleTest.h"
#include "world/map/MapNode.h"

namespace {

using Battle::PostBattleController;

using NavigationShotTest = BattleTest;

TEST(NavigationSlotsTest, TheSlotsShareOutTheWaysOn) {
    // Stands in the table for an empty optional. Two rooms leave the middle slot as the dud, one
    // room leaves the two outer slots, and three rooms leave none.
    constexpr int DUD = -1;
    const std::map<int, std::array<int, 5>> ways{
        {1, {DUD, 0, 0, 0, DUD}}, {2, {0, 0, DUD, 1, 1}}, {3, {0, 0, 1, 2, 2}}};
    for (const auto& [rooms, expected] : ways) {
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(PostBattleController::ChildForSlot(slot, rooms).value_or(DUD), expected[slot])
                << rooms << " rooms";
        }
    }
}

TEST_F(NavigationShotTest, ADudCostsHealthOnceAndTheFirstRealSlotDecides) {
    Start();
    WinAndWalkToFork(2);
    Fire();  // straight into the middle slot
    ASSERT_TRUE(StepUntil([] { return PlayerHealth() < 100; }));
    // Slot 4 leads to a room when there are two ways on, but the dud has already settled this
    // shot: health stays at 98 and navigation goes on.
    SlotTrigger::onSlotTriggerActivated(4);
    EXPECT_EQ(PlayerHealth(), 98);
    EXPECT_EQ(CurrentState(), State::NAVIGATION);

    AwaitOrb();
    Fire();
    // With two rooms slot 3 maps to index 1 and slot 0 to index 0. The first one reported wins, so
    // the later 0 must not replace the 1.
    SlotTrigger::onSlotTriggerActivated(3);
    SlotTrigger::onSlotTriggerActivated(0);
    EXPECT_EQ(StaticGameData::chosenNextNodeIndex, 1);
    EXPECT_TRUE(StepUntil([] { return Scenes::Active()->Name() != "Battle"; }));
    EXPECT_EQ(PlayerHealth(), 98);
}

TEST_F(NavigationShotTest, ALethalDudArmsNoFurtherOrb) {
    // A dud costs 2, which is all the health there is.
    Start({.health = 2});
    WinAndWalkToFork(2);
    Fire();
    ASSERT_TRUE(StepUntil([] { return PlayerHealth() == 0; }));
    Advance(1);
    EXPECT_TRUE(IsOver());
    EXPECT_FALSE(Orb());
}

TEST_F(NavigationShotTest, TheRunsLastBattleSkipsRewardsAndNavigation) {
    Start();
    // The final node must be in place before TriggerVictory, which is where the choice to skip
    // navigation shows.
    StaticGameData::currentNode =
        Place("Last: { components: { MapNode: { isFinalNode: true } } }")->Get<Worldmap::MapNode>();
    Controller()->TriggerVictory();
    EXPECT_FALSE(Scenes::Find<PostBattleController>());
    EXPECT_TRUE(StepUntil([] { return Scenes::Active()->Name() != "Battle"; }));
}

TEST_F(NavigationShotTest, TheEndScreensLeadOnToTheSummaryOrANewRun) {
    Start();
    for (const char* ending : {"LoseScene", "WinScene", "FinalWinScene"}) {
        // Only the first entry names std::pair, since the type of the whole list is deduced from
        // it.
        for (const auto& [button, next] : {std::pair("Continue", "RunSummary"), {"Again", "PostMainMenu"}}) {
            LoadScene(ending);
            Advance(1);
            Hands(*this, Hands::Device::MOUSE).Press(Scenes::FindNamed(button));
            EXPECT_TRUE(StepUntil([next = next] { return Scenes::Active()->Name() == next; }, 3)) << ending << button;
        }
    }
}

}  // namespace
