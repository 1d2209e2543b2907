#include "battle/navigation/PostBattleController.h"
#include "board/slots/SlotTrigger.h"
#include "run/data/StaticGameData.h"
#include "support/BattleTest.h"

namespace {

using Battle::PostBattleController;

using NavigationShotTest = BattleTest;

TEST(NavigationSlotsTest, TheSlotsShareOutTheWaysOn) {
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
    SlotTrigger::onSlotTriggerActivated(4);
    EXPECT_EQ(PlayerHealth(), 98);
    EXPECT_EQ(CurrentState(), State::NAVIGATION);

    AwaitOrb();
    Fire();
    SlotTrigger::onSlotTriggerActivated(3);
    SlotTrigger::onSlotTriggerActivated(0);
    EXPECT_EQ(StaticGameData::chosenNextNodeIndex, 1);
    EXPECT_TRUE(StepUntil([] { return Scenes::Active()->Name() != "Battle"; }));
    EXPECT_EQ(PlayerHealth(), 98);
}

TEST_F(NavigationShotTest, ALethalDudArmsNoFurtherOrb) {
    Start({.health = 2});
    WinAndWalkToFork(2);
    Fire();
    ASSERT_TRUE(StepUntil([] { return PlayerHealth() == 0; }));
    Advance(1);
    EXPECT_TRUE(IsOver());
    EXPECT_FALSE(Orb());
}

}  // namespace
