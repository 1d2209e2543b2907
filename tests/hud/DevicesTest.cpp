/*
 * Plays through battle, discard, pause and deck view once for each device, using only that
 * device's own events. The fixture starts a battle, has the simulated hands pick up the device,
 * and offers one call that acts by pointer or by action key. Beyond the feature itself, the tests
 * check that input meant for a menu never reaches the battle underneath, by way of the discard
 * count and an orb that is still aiming.
 */
#include "HudTest.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/UpcomingOrbDisplay.h"
#include "hud/inventory/InventoryGridPopulator.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/PauseMenu.h"
#include "run/deck/DeckManager.h"
#include "support/MenuTest.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace {

using Device = Hands::Device;
using NubbinUI::InventoryViewController;

/// Each of these acts through the events of one device alone.
class DevicesTest : public HudTest, public testing::WithParamInterface<Device> {
protected:
    void StartWithDevice(const BattleSetup& setup = {}) {
        Start(setup);
        hands.PickUpDevice();
    }

    /// A pointer presses the widget; keys and pad have an action for it.
    void Use(std::string_view widget, ActionKey action) {
        if (hands.UsePointer()) {
            hands.PressWorld(Widget(widget)->Position());
        } else {
            hands.Tap(action);
        }
        Step(2);
    }

    // The parameter is already set when the fixture is built, so GetParam may be used in an
    // initializer.
    Hands hands{*this, GetParam()};
};

TEST_P(DevicesTest, WinsABattle) {
    StartWithDevice({.roomChanges = "starterSpawns: [{ spawnData: FrailDummy, slot: 3 }]"});
    const auto deck = Content::Get<DeckManager>("DeckManager");
    deck->CommonOrbPool = deck->UncommonOrbPool = deck->RareOrbPool = Content::TemplatesIn(DeckManager::ORB_GROUP);
    EXPECT_EQ(TextOf("Turn", "Caption"), "Your turn");

    // Shots alternate between right and left. The limit of 12 turns keeps a battle that cannot be
    // won from looping forever; it then fails at the IsOver check.
    for (int turn = 0; turn < 12 && !IsOver(); ++turn) {
        hands.Shoot(Orb(), {turn % 2 == 0 ? 1 : -1, -0.6f});
        ASSERT_EQ(CurrentState(), State::AWAITING_SHOT_COMPLETION);
        ASSERT_TRUE(AwaitOrb());
    }
    EXPECT_TRUE(IsOver());
    EXPECT_GT(PlayerHealth(), 0);
}

TEST_P(DevicesTest, DiscardsOnceATurn) {
    StartWithDevice();
    const auto first = Orb();
    EXPECT_EQ(TextOf("Discard", "Face/Count"), "0/1");

    // The caption reads as used out of allowed: 0/1 before, 1/1 after this discard, and 0/1 again
    // once the next shot has ended the turn.
    Use("Discard", "Back");
    ASSERT_TRUE(AwaitOrb());
    const auto second = Orb();
    EXPECT_FALSE(first);
    EXPECT_EQ(TextOf("Discard", "Face/Count"), "1/1");

    Use("Discard", "Back");
    // The second request must leave the same orb in play. The handle is tested first because a
    // discarded orb is gone, as the check on the first one shows.
    EXPECT_TRUE(second && second->IsAiming());

    hands.Shoot(second, {0, -1});
    ASSERT_TRUE(AwaitOrb());
    EXPECT_EQ(TextOf("Discard", "Face/Count"), "0/1");
}

TEST_P(DevicesTest, PausesAndResumesWithoutActingOnTheBattle) {
    StartWithDevice();
    Use("Pause", "Pause");
    ASSERT_TRUE(PauseMenu::Paused);
    EXPECT_EQ(Time::Scale(), 0);

    // Tried while the game is paused; it must have no effect now, nor after the game resumes.
    Use("Discard", "Back");
    // The orb's own picture in the slot is the other pointer road to a discard.
    if (hands.UsePointer()) hands.PressWorld(Scenes::Find<DeckInfoManager>()->CurrentOrb()->Object().Position());
    ASSERT_TRUE(hands.Press(Widget("Resume")));
    // A few frames pass so that a discard held back by the pause would show in the count.
    Step(5);
    EXPECT_FALSE(PauseMenu::Paused);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Controller()->NumShotsDiscarded, 0);
    EXPECT_TRUE(Orb()->IsAiming());
}

TEST_P(DevicesTest, InspectsAnOrbInTheDeckViewWithoutActingOnTheBattle) {
    StartWithDevice({.orbs = std::vector<std::string>(7, "Stone1")});
    const auto view = Scenes::Find<InventoryViewController>();
    SceneObject& details = view->upgradeConfirmationPanel->Object();
    Use("DeckButton", "DeckButton");
    ASSERT_TRUE(InventoryViewController::isOpen);
    // The same action that discards in battle is sent while the view is open; the view must stay
    // usable and the count stay 0.
    Use("Discard", "Back");

    ASSERT_TRUE(hands.Press(view->inventoryGridPopulator->Object().Child(6)));
    ASSERT_TRUE(details.IsActive());
    ASSERT_TRUE(hands.Press(details.FindDescendant("BackButton")));
    // Going back closes one layer at a time: first the details, with the view still open, and then
    // the view itself.
    EXPECT_FALSE(details.IsActive());
    ASSERT_TRUE(InventoryViewController::isOpen);

    ASSERT_TRUE(hands.Press(Widget("Back")));
    Step(5);
    EXPECT_FALSE(InventoryViewController::wasOpenThisFrame);
    EXPECT_EQ(Controller()->NumShotsDiscarded, 0);
    ASSERT_TRUE(Orb()->IsAiming());

    // A real shot proves that the battle takes input again after the view has closed.
    hands.Shoot(Orb(), {0, -1});
    EXPECT_EQ(CurrentState(), State::AWAITING_SHOT_COMPLETION);
}

FOR_EACH_DEVICE(DevicesTest);

}  // namespace
