/*
 * Plays whole visits to the treasure room: Enter loads a room, Press and Tap act as the player,
 * and the checks read the chest's state, the relics owned and the branch taken. The first two
 * tests run once for each input device, the rest with the keyboard alone. Scenes::Find looks the
 * chest controller up afresh, so ChestState() reports on whichever chest is in the scene at that
 * moment.
 */
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "board/slots/SlotTrigger.h"
#include "hud/relics/RelicIcon.h"
#include "platform/ui/Image.h"
#include "support/RoomTest.h"
#include "world/rooms/RoomExit.h"
#include "world/treasure/ChestScenarioController.h"

namespace {

using Chest = Scenarios::ChestScenarioController;

Chest::State ChestState() { return Scenes::Find<Chest>()->CurrentState(); }

class TreasureDeviceTest : public RoomDeviceTest {};
FOR_EACH_DEVICE(TreasureDeviceTest);

TEST_P(TreasureDeviceTest, GivesARelicAndLeadsOn) {
    Enter("ForestTreasure", PAUPER);
    Press("OpenChest");
    Press("Relic 1");
    Press("ConfirmButton");
    EXPECT_EQ(OwnedRelics().size(), 1u);
    EXPECT_EQ(LeaveThrough(RIGHT_SLOT), 2);
}

TEST_P(TreasureDeviceTest, CanBeLeftShutWithoutAShotWhenOneWayLeadsOn) {
    Enter("ForestTreasure", {.branches = 1});
    Press("Leave");
    EXPECT_EQ(BranchTaken(), 0);
    EXPECT_TRUE(OwnedRelics().empty());
}

class TreasureTest : public RoomTest {
protected:
    TreasureTest() : RoomTest(Hands::Device::KEYBOARD) {}
};

// Skip() is called directly and the load is checked before anything else is pressed, so a curtain
// already at alpha 1 must not be faded in again first.
TEST_F(TreasureTest, LeavesAtOnceWhenTheCurtainIsAlreadyDrawn) {
    Enter("ForestTreasure", {.branches = 1});
    const auto curtain = RoomExit::FindCurtain();
    curtain->SetEnabled(true);
    curtain->SetAlpha(1);
    Scenes::Find<Chest>()->Skip();
    EXPECT_TRUE(Scenes::IsLoadPending());
    EXPECT_EQ(curtain->Alpha(), 1);
    EXPECT_EQ(BranchTaken(), 0);
}

TEST_F(TreasureTest, CancelClosesOneWindowAtATime) {
    Enter("ForestTreasure");
    Press("OpenChest");
    Press("Relic 1");
    // The first cancel drops only the confirmation and returns to the choice of relics; the second
    // closes the reward screen, after which the slots must still work.
    hands.Tap("UICancel");
    EXPECT_EQ(ChestState(), Chest::State::RELIC_SELECTION);
    EXPECT_FALSE(Scenes::FindNamed("ConfirmButton"));

    hands.Tap("UICancel");
    EXPECT_FALSE(Scenes::FindNamed("RewardScreen"));
    EXPECT_EQ(LeaveThrough(LEFT_SLOT), 0);
}

TEST_F(TreasureTest, KeysMeantForThePauseMenuOrTheDeckLeaveTheChestAlone) {
    Enter("ForestTreasure");
    hands.Tap("Pause");
    hands.Tap("UICancel");
    Press("Resume");
    EXPECT_EQ(ChestState(), Chest::State::UNOPENED);

    Press("DeckButton");
    Press("Back");
    EXPECT_EQ(ChestState(), Chest::State::UNOPENED);

    // Submit opens the chest now, which shows that the earlier keys were kept from it by the menus
    // and that it does listen to the keyboard.
    hands.Tap("UISubmit");
    EXPECT_EQ(ChestState(), Chest::State::RELIC_SELECTION);
}

TEST_F(TreasureTest, ARareChestIsOnlyOwedToTheNextRoom) {
    AddContent("assets: { PlainTreasure: { type: MapDataTreasure, rareChance: -1 } }");
    const auto offersRare = [this] {
        Press("OpenChest");
        const auto relic = Scenes::FindNamed("Relic 1")->GetInChildren<RelicIcon>()->relic;
        return std::ranges::count(Content::Get<Relics::RelicManager>("RelicManager")->RareRelicPool, relic) > 0;
    };
    Chest::rareChestRequested = true;
    Enter("PlainTreasure");
    EXPECT_TRUE(offersRare());

    // Leaving the chest shut still uses up the request, so the second room entered after it must
    // not offer a relic from the rare pool.
    Chest::rareChestRequested = true;
    Enter("PlainTreasure");
    Press("Leave");
    Enter("PlainTreasure");
    EXPECT_FALSE(offersRare());
}

TEST_F(TreasureTest, TheBombsEarnOneMoreChestAnAct) {
    Enter("ForestTreasure");
    Press("Leave");
    const auto first = Scenes::Find<Chest>();
    SetOffEveryBomb();
    // `first` turns false once the old controller is gone; before that, ChestState() could still
    // find the old chest.
    ASSERT_TRUE(StepUntil([&] { return !first; }));
    EXPECT_EQ(ChestState(), Chest::State::UNOPENED);
    EXPECT_TRUE(Scenes::FindAll<Bomb>().empty());

    Enter("ForestTreasure");
    EXPECT_TRUE(Scenes::FindAll<Bomb>().empty());
}

TEST_F(TreasureTest, AnOrbThroughTheMiddleComesBackAndOnlyTheFirstSlotCounts) {
    Enter("ForestTreasure");
    Press("Leave");
    rig.DropOrbAt(hands, 0);
    rig.DropOrbAt(hands, RIGHT_SLOT);
    // Fires another slot after the right one has been hit; the branch must stay at 1.
    SlotTrigger::onSlotTriggerActivated(0);
    EXPECT_EQ(BranchTaken(), 1);
}

}  // namespace
