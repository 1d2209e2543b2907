/*
 * Plays the peg minigame with a scripted orb that is dropped at a chosen x. The first shot wins a
 * prize, which is taken or left, and the exit follows, by a second shot where there is more than
 * one branch.
 */
#include "board/orbs/PachinkoBall.h"
#include "run/data/MapDataPegMinigame.h"
#include "support/RoomTest.h"
#include "world/minigame/Reward.h"

namespace {

class MinigameDeviceTest : public RoomDeviceTest {};
FOR_EACH_DEVICE(MinigameDeviceTest);

// Both orbs fall beside their slot's trigger, on the funnel.
TEST_P(MinigameDeviceTest, GivesThePrizeOfTheSlotAndLeadsOn) {
    Enter("ForestRelicMinigame", PAUPER);
    const auto prize = Content::Get<MapDataPegMinigame>("ForestRelicMinigame")->Rewards.at(2);
    rig.DropOrbAt(hands, 7.2f);
    Press("ConfirmButton");
    EXPECT_THAT(OwnedRelics(), testing::ElementsAre(dynamic_cast<Nubbin::PegMinigame::RelicReward&>(*prize).Relic()));
    EXPECT_EQ(LeaveThrough(1.3f), 2);
}

TEST_P(MinigameDeviceTest, APrizeCanBeLeft) {
    Enter("ForestOrbMinigame", {.branches = 1});
    rig.DropOrbAt(hands, 0);
    Press("BackButton");
    EXPECT_EQ(BranchTaken(), 0);
    // Taking the prize makes the same deck 5 orbs, as the lost orb test shows, so 4 means that
    // backing out added nothing.
    EXPECT_EQ(DeckManager::DeckSize(), 4);
}

using MinigameTest = RoomTest;

TEST_F(MinigameTest, ALostOrbIsReplacedInBothShots) {
    Enter("ForestOrbMinigame");
    rig.AwaitOrb()->StartDestroy();
    rig.DropOrbAt(hands, 0);
    Press("ConfirmButton");
    EXPECT_EQ(DeckManager::DeckSize(), 5);

    // This orb belongs to the exit shot, which needs its own replacement.
    rig.AwaitOrb()->StartDestroy();
    EXPECT_EQ(LeaveThrough(-4), 0);
}

}  // namespace
