/*
 * Opens the deck view for upgrading, duplicating, removing or just looking, and checks what a
 * choice does to the deck and to the variables that conversations read. A choice takes two
 * presses, first a cell and then the confirmation, and the tests also break off between the two.
 * The mouse serves for the choices, the pad for moving through a long deck.
 */
#include "HudTest.h"
#include "battle/attacks/Attack.h"
#include "hud/inventory/InventoryGridPopulator.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "platform/conversation/Conversations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "run/deck/DeckManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace {

using NubbinUI::InventoryViewController;

class DeckViewTest : public HudTest {
protected:
    static Ref<InventoryViewController> View() { return Scenes::Find<InventoryViewController>(); }
    static Ref<SceneObject> Cell(int index) { return View()->inventoryGridPopulator->Object().Child(index); }
    static std::string NameOf(std::string_view orb) {
        return Content::GetTemplate(orb)->Get<Battle::Attacks::Attack>()->GetNameWithLevel();
    }

    // The two frames let the view settle before a cell is looked up. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void Choose(int index) {
        Step(2);
        ASSERT_TRUE(mouse.Press(Cell(index)));
        ASSERT_TRUE(mouse.Press(View()->upgradeConfirmationPanel->confirmationButton()));
    }

    Hands mouse{*this, Hands::Device::MOUSE};
};

TEST_F(DeckViewTest, ChoicesChangeTheDeckAndReachTheConversation) {
    Start({.orbs = {"Stone3", "Dagger1"}});

    View()->ShowInventoryForOrbUpgrade(false);
    Choose(0);
    // The first cell is Dagger1, although Stone3 comes first in the deck given to Start.
    EXPECT_EQ(Conversations::GetVariable("chosenOrb").AsString(), NameOf("Dagger1"));
    EXPECT_EQ(Conversations::GetVariable("upgradedOrb").AsString(), NameOf("Dagger2"));

    View()->ShowInventoryForOrbDuplication(false);
    Choose(0);
    EXPECT_EQ(DeckManager::DeckSize(), 3);

    View()->ShowInventoryForOrbRemoval(false);
    Choose(0);
    EXPECT_EQ(DeckManager::DeckSize(), 2);
    // The name set by the upgrade above must not linger after a removal.
    EXPECT_EQ(Conversations::GetVariable("upgradedOrb").AsString(), "");
    EXPECT_FALSE(InventoryViewController::isOpen);
}

TEST_F(DeckViewTest, UnskippableChoiceCanBeLeftOnlyWhenThereIsNothingToChoose) {
    Start({.orbs = {"Stone3"}});
    View()->ShowInventoryForOrbDuplication(false);
    // Neither way out may work, since false was passed and there is an orb to choose.
    mouse.Tap("DeckButton");
    mouse.Tap("UICancel");
    ASSERT_TRUE(InventoryViewController::isOpen);
    Choose(0);

    // The deck is now two Stone3, which leaves nothing to upgrade, so the back button works and
    // the choice reads as nil.
    View()->ShowInventoryForOrbUpgrade(false);
    Step(2);
    EXPECT_TRUE(mouse.Press(View()->backButton->Object()));
    EXPECT_EQ(Conversations::GetVariable("chosenOrb").AsString(), "nil");
}

TEST_F(DeckViewTest, CancelledChoiceHearsNoLaterConfirmation) {
    using NubbinUI::PostBattle::UpgradeOption;
    Start();
    View()->ShowInventoryForOrbRemoval(true);
    Step(2);
    mouse.Press(Cell(0));
    View()->HideInventory();

    View()->ShowAllInventory();
    // Raises the confirmation by hand. If the cancelled removal were still listening, the deck
    // would shrink from 3 to 2.
    UpgradeOption::OnUpgradeOptionClicked(UpgradeOption::UpgradeType::REMOVE_ORB_CONFIRMED, nullptr,
                                          DeckManager::completeDeck[0]);
    EXPECT_EQ(DeckManager::DeckSize(), 3);
}

TEST_F(DeckViewTest, PadReachesTheLastOfManyOrbsWhichExplainsItself) {
    Start({.orbs = std::vector<std::string>(40, "Stone1")});
    Hands pad(*this, Hands::Device::GAMEPAD);
    pad.PickUpDevice();
    pad.Tap("DeckButton");
    // Rows hold five cells, so seven steps down from cell 0 reach cell 35, the start of the eighth
    // and last row.
    for (int row = 0; row < 7; ++row) pad.Tap("UIVertical", -1);
    Advance(1);

    EXPECT_TRUE(Cell(35)->Get<Button>()->IsSelected());
    EXPECT_TRUE(Interface::PressPoint(*Cell(35)));
    EXPECT_TRUE(TooltipManager::Instance->ShownTooltip());
    // The checked offsets fit a zigzag in steps of 2: up from -8 at cell 0 to 10 at cell 9, down
    // to -8 at cell 18, then up again.
    for (const auto& [index, note] : {std::pair{0, -8}, {9, 10}, {10, 8}, {18, -8}, {19, -6}}) {
        EXPECT_EQ(Cell(index)->Get<UI::ButtonHandleHover>()->noteOffset, note);
    }
}

}  // namespace
