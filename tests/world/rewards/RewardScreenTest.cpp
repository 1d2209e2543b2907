/*
 * Wins battles and then shops on the reward screen that follows, checking prices, gold, health,
 * deck and relics. Win sets up the run, triggers the victory and stores the new screen, so it
 * comes before anything that looks up a part by name. Purchases go through simulated hands on the
 * current device, while the results are read from the run's shared managers. Some tests skip the
 * input and drive the screen's components or the battle controller directly.
 */
#include "battle/attacks/Attack.h"
#include "frontend/input/Selection.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/relics/RelicIcon.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "playtest/players/Hands.h"
#include "run/data/FloatVariable.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/gold/SimpleCostText.h"
#include "run/relics/RelicManager.h"
#include "support/BattleTest.h"
#include "world/map/MapNode.h"
#include "world/rewards/BattleUpgradeCanvas.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

using namespace NubbinUI::PostBattle;
using Relics::RelicEffect;

namespace {

class RewardScreenTest : public BattleTest {
protected:
    // Leaves the test on a fresh reward screen with exactly the given gold and deck. It may be
    // called again within a test, as each call replaces the stored screen. A failed assertion in
    // here ends only this helper, and the test goes on with the screen it had before.
    void Win(BattleSetup setup, int gold, std::vector<std::string> deck = {"Stone1", "Dagger1"}) {
        setup.orbs = std::move(deck);
        Start(setup);
        const auto relics = Content::Get<Relics::RelicManager>("RelicManager");
        relics->PopulateRelicPools(Nubbin::ClassSystem::Class::Nubbin);
        relics->SetupInternalRelicPools();
        // Clearing first makes the balance exact, whatever an earlier round of the same test left
        // over.
        Purse()->ClearGold();
        Purse()->AddGold(gold);
        Controller()->TriggerVictory();
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::Find<BattleUpgradeCanvas>()); }));
        screen = Scenes::Find<BattleUpgradeCanvas>()->Object();
        Advance(1);
        // Fixed offers replace the drawn ones, so that the prices and names the tests expect do
        // not depend on chance.
        Part("Orb 1")->Get<UpgradeOption>()->SetSpecifiedOrb(Content::GetTemplate("Stone1"));
        Part("Orb 2")->Get<UpgradeOption>()->SetSpecifiedOrb(Content::GetTemplate("Dagger2"));
    }

    Ref<SceneObject> Part(std::string_view name) const { return screen->FindDescendant(name); }
    // Reads the amount held by the cost text itself, so a price that rose without the label being
    // refreshed would be noticed.
    int PriceOf(std::string_view name) const {
        return Part(name)->GetInChildren<Currency::SimpleCostText>()->goldAmount;
    }
    // Creates new hands and picks up the device on each press, so a change of the device field
    // takes effect with the next one. A refused press fails the test, so expected refusals have to
    // go through Hands directly.
    void Press(Ref<SceneObject> control) {
        Hands hands(*this, device);
        hands.PickUpDevice();
        ASSERT_TRUE(hands.Press(control)) << control->Path();
        Step(3);
    }
    // Looks up each part just before pressing it, so a list may name a control that appears only
    // after an earlier press.
    void Press(std::initializer_list<const char*> names) {
        for (const char* name : names) Press(Part(name));
    }
    // Upgrades the first orb in the list. The list must not be open yet, as the helper opens it
    // itself.
    void BuyUpgrade() {
        Press({"Upgrade"});
        Press(Part("Content")->Child(0));
        Press({"ConfirmButton"});
    }
    static Ref<Currency::CurrencyManager> Purse() { return Currency::CurrencyManager::Instance(); }

    Hands::Device device = Hands::Device::MOUSE;
    Ref<SceneObject> screen;
};

// Of 200 gold, the upgrade takes 25, the second orb 35 and the heal 25, which leaves 115. The deck
// grows from 2 to 3 by the bought orb alone, since an upgrade adds none, and the heal lifts health
// from 50 to 70.
TEST_F(RewardScreenTest, EveryDeviceBuysAtRisingPricesAndLeavesWithARelic) {
    int closings = 0;
    // The event belongs to the class and not to one screen, so a single registration counts the
    // closings of all four rounds.
    BattleUpgradeCanvas::OnBattleUpgradeOver.Add(&listener, [&] { ++closings; });
    for (const auto used :
         {Hands::Device::MOUSE, Hands::Device::TOUCH, Hands::Device::KEYBOARD, Hands::Device::GAMEPAD}) {
        SCOPED_TRACE(EnumName(used));
        device = used;
        Win({.roomChanges = "grantedRelicRarity: RARE", .health = 50}, 200);

        // Backs out of a chosen upgrade first. Had that cost anything or raised the price, the
        // sums below would not add up.
        Press({"Upgrade"});
        Press(Part("Content")->Child(0));
        Press({"BackButton", "Back"});
        BuyUpgrade();
        EXPECT_EQ(PriceOf("Upgrade"), 35);
        Press({"Orb 2", "ConfirmButton"});
        EXPECT_FALSE(Part("Orb 2")->IsActive());
        EXPECT_EQ(PriceOf("Orb 1"), 30);
        Press({"Heal"});
        EXPECT_EQ(PlayerHealth(), 70);
        EXPECT_EQ(Purse()->GoldAmount(), 200 - 25 - 35 - 25);
        EXPECT_EQ(DeckManager::DeckSize(), 3);

        Press({"Continue"});
        EXPECT_EQ(screen->GetAllInChildren<RelicIcon>().size(), 2u);
        const auto relic = Part("Relic 2")->GetInChildren<RelicIcon>()->relic;
        Press({"Relic 2", "ConfirmButton"});
        Advance(0.7f);
        EXPECT_TRUE(Content::Get<Relics::RelicManager>("RelicManager")->RelicEffectActive(relic->effect));
        // Resets the count while reading it, so that each device has to close its screen exactly
        // once.
        EXPECT_EQ(std::exchange(closings, 0), 1);
    }
}

TEST_F(RewardScreenTest, TheDeckViewCoversItAndHandsItBackUnchanged) {
    device = Hands::Device::GAMEPAD;
    Win({}, 100);
    Press({"Upgrade"});
    Press(Scenes::FindNamed("DeckButton"));
    // Without this check the cancel below could act on the upgrade list and the test would prove
    // nothing about the deck view.
    ASSERT_TRUE(NubbinUI::InventoryViewController::isOpen);
    Hands(*this, device).Tap("UICancel");
    Step(3);
    EXPECT_FALSE(NubbinUI::InventoryViewController::isOpen);
    // The upgrade list has to be still open beneath the deck view, and the upgrade still costs its
    // first price: 100 - 25 = 75.
    Press(Part("Content")->Child(1));
    Press({"ConfirmButton"});
    EXPECT_EQ(Purse()->GoldAmount(), 75);
}

TEST_F(RewardScreenTest, APadWalkingALongDeckKeepsItsPickInView) {
    device = Hands::Device::GAMEPAD;
    Win({}, 100, std::vector<std::string>(40, "Stone1"));
    Press({"Upgrade"});
    Hands pad(*this, device);
    // The frame is measured once, but the cell anew after each tap, because scrolling moves the
    // cells and not the frame. Both corners must lie inside, so a cell that is cut off at an edge
    // fails.
    const Bounds view = RectTransform::Of(*Part("Deck")).WorldArea();
    const auto inView = [&] {
        const Bounds cell = RectTransform::Of(*Selection::Current()).WorldArea();
        return view.Contains(cell.min) && view.Contains(cell.max);
    };
    const auto& cells = Part("Content")->Children();
    // Seven taps at five cells a row lead from cell 0 to cell 35, which is size - 5 for 40 orbs,
    // and seven more lead back to cell 0.
    for (const auto& [direction, last] : {std::pair{-1.0f, cells.size() - 5}, {1.0f, std::size_t{0}}}) {
        for (int row = 0; row < 7; ++row) {
            pad.Tap("UIVertical", direction);
            // Gives the scrolling time to settle before the cell is measured.
            Advance(0.5f);
            EXPECT_TRUE(inView()) << Selection::Current()->Path();
        }
        EXPECT_EQ(Selection::Current(), cells[last]);
    }
}

TEST_F(RewardScreenTest, NothingIsSoldOnCreditOrHealedTwice) {
    Win({.health = 10}, 50);
    // Only the first heal counts: health goes from 10 to 30 and gold from 50 to 25.
    Press({"Heal", "Heal"});
    EXPECT_EQ(PlayerHealth(), 30);
    // Leaves 24, one short of the upgrade's 25, so both purchases below must be refused without
    // touching gold or deck.
    Purse()->RemoveGold(1);
    Press({"Upgrade", "Orb 1", "ConfirmButton"});
    EXPECT_EQ(Purse()->GoldAmount(), 24);
    EXPECT_EQ(DeckManager::DeckSize(), 2);
}

TEST_F(RewardScreenTest, RelicsDoubleThePricesAndWidenTheChoice) {
    Win({.relics = {RelicEffect::DOUBLE_COINS_AND_PRICES, RelicEffect::ADDITIONAL_ORB_RELIC_OPTIONS,
                    RelicEffect::ADDITIONAL_NUBBIN_CHOICES}},
        500);
    EXPECT_TRUE(Part("Orb 5")->IsActive());
    EXPECT_FALSE(Part("Heal")->IsActive());
    BuyUpgrade();
    // Twice the 35 that a second upgrade costs without the relic. The first one cost 50 instead of
    // 25.
    EXPECT_EQ(PriceOf("Upgrade"), 70);

    Press({"Orb 2", "ConfirmButton"});
    EXPECT_EQ(Purse()->GoldAmount(), 500 - 50 - 70);
    EXPECT_EQ(PriceOf("Orb 1"), 60);

    // The override is static and would leak into later relic choices, so the screen has to put it
    // back to NONE once it has used it.
    StaticGameData::relicRarityOverride = Relics::RelicRarity::BOSS;
    Press({"Continue"});
    EXPECT_EQ(screen->GetAllInChildren<RelicIcon>().size(), 5u);
    EXPECT_EQ(StaticGameData::relicRarityOverride, Relics::RelicRarity::NONE);
}

TEST_F(RewardScreenTest, AtFullHealthOnlyItsRelicMakesTheHealWorthTakingAndRaisesTheMaximum) {
    Win({}, 50);
    // Goes through Hands because a refusal is expected here, and the fixture's Press would report
    // it as a failure.
    EXPECT_FALSE(Hands(*this, device).Press(Part("Heal")));

    Win({.relics = {RelicEffect::INC_MAX_HP_IF_FULL_HP}}, 50);
    Press({"Heal"});
    // Health has to rise together with the maximum, or the player would end up at 100 of 104.
    EXPECT_EQ(Content::Get<FloatVariable>("PlayerMaxHealth")->Value(), 104);
    EXPECT_EQ(PlayerHealth(), 104);
}

TEST_F(RewardScreenTest, ABossHealsFullyOrByHalfHighOnTheLadder) {
    // With a maximum of 100, level 12 heals from 10 to 100, while level 13 adds only half the
    // maximum: 10 + 50 = 60.
    for (const auto& [level, healed] : {std::pair{12, 100.0f}, std::pair{13, 60.0f}}) {
        Start({.ladderLevel = level, .health = 10});
        // The node has to be in place before the victory is triggered, as it is what makes this
        // battle count as a boss fight.
        StaticGameData::currentNode = Place("Lair: { base: BossRoom }")->Get<Worldmap::MapNode>();
        Controller()->TriggerVictory();
        Advance(5);
        EXPECT_EQ(PlayerHealth(), healed) << level;
    }
}

TEST_F(RewardScreenTest, NothingLingersFromWhatWasShownBefore) {
    Win({}, 0);
    const auto offer = Part("Orb 1")->Get<UpgradeOption>();
    // Shows the higher level first, so a badge that is not updated for the second orb would give
    // itself away.
    for (const char* orb : {"Stone3", "Stone1"}) offer->SetSpecifiedOrb(Content::GetTemplate(orb));
    EXPECT_EQ(offer->levelTextHolder->sprite->Name(), "rewards/level-1");

    const auto panel = Part("Confirmation")->Get<UpgradeConfirmationPanel>();
    const auto picture = Part("Portrait")->FindChild("Picture")->Get<Image>();
    panel->PopulateDataForOrbUpgrade(Content::GetTemplate("Stone3"));
    EXPECT_FALSE(panel->confirmationButton()->IsActiveSelf());
    // Darkens the picture by hand, so that it can only be white again if showing the relic resets
    // the colour.
    picture->color = Color::BLACK;
    panel->PopulateDataForRelic(Content::Get<Relics::Relic>("SpareButton"));
    EXPECT_EQ(picture->color, Color::WHITE);
    EXPECT_EQ(Part("Damage")->ChildCount(), 0);
}

}  // namespace
