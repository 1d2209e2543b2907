/*
 * Buys orbs, relics and removals in the shop and checks prices, gold and what the player owns
 * afterwards. The device tests cover whole visits up to the exit, while the others look at single
 * rules of pricing, opening cards, closing and leaving. Cards are found by their index in the
 * current shop's containers, so the helpers work only after Enter.
 */
#include "board/pegs/PegTraits.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "support/RoomTest.h"
#include "world/shop/RemoveOrbButton.h"
#include "world/shop/ShopItem.h"
#include "world/shop/ShopManager.h"

namespace {

using namespace Scenarios::Shop;
using Relics::RelicEffect;

constexpr const char* SHOP = "TravellingShop";

Ref<SceneObject> OrbCard(int index) { return Scenes::Find<ShopManager>()->orbContainer->Child(index); }
Ref<SceneObject> RelicCard(int index) { return Scenes::Find<ShopManager>()->relicContainer->Child(index); }
// Includes price changes from relics, and can still be asked after the card is sold.
int CostOf(Ref<SceneObject> card) { return card->Get<ShopItem>()->Cost(); }

class ShopDeviceTest : public RoomDeviceTest {};
FOR_EACH_DEVICE(ShopDeviceTest);

TEST_P(ShopDeviceTest, SellsNothingWithoutGoldAndLeadsOn) {
    Enter(SHOP, PAUPER);
    Press(RelicCard(3));
    // The result of this press is ignored, because without gold a refusal is acceptable. What
    // counts is that nothing was bought at the end.
    hands.Press(Scenes::FindNamed("ConfirmButton"));
    Press("BackButton");
    Press("RemoveOrb");
    Press("Leave");
    EXPECT_EQ(LeaveThrough(LEFT_SLOT), 0);
    EXPECT_TRUE(OwnedRelics().empty());
    EXPECT_EQ(DeckManager::DeckSize(), 1);
}

TEST_P(ShopDeviceTest, SellsAnOrbARelicAndARemoval) {
    Enter(SHOP, {.gold = 200, .branches = 1});
    // The orbs on sale vary, so the price is read from the card before it is bought.
    const int orbPrice = CostOf(OrbCard(2));
    Press(OrbCard(2));
    Press("ConfirmButton");
    EXPECT_EQ(DeckManager::DeckSize(), 5);
    Press("RemoveOrb");
    Press(FirstOrbOfDeck());
    Press("ConfirmButton");
    EXPECT_EQ(DeckManager::DeckSize(), 4);
    // The removal costs 50 on top of the orb: 200 - 50 - orbPrice.
    EXPECT_EQ(Gold(), 150 - orbPrice);

    Press(RelicCard(0));
    Press("ConfirmButton");
    EXPECT_EQ(OwnedRelics().size(), 1u);
    Press("Leave");
    // With a single branch the player leaves without a shot.
    EXPECT_EQ(BranchTaken(), 0);
}

using ShopTest = RoomTest;

TEST_F(ShopTest, PricesOrbsByRarity) {
    const auto orb = [this](const char* rarity) {
        // The doubled braces come out as single ones, so COMMON yields a template named
        // COMMONWare, a Stone1 with just its rarity changed.
        AddContent(fmt::format(
            "templates: {{ {0}Ware: {{ base: Stone1, components: {{ PachinkoBall: {{ orbRarity: {0} }} }} }} }}",
            rarity));
        return Content::GetTemplate(fmt::format("{}Ware", rarity));
    };
    for (const auto& [rarity, price] : {std::pair{"COMMON", 25}, {"UNCOMMON", 35}, {"RARE", 45}, {"SPECIAL", 25}}) {
        EXPECT_EQ(PurchasableOrb(orb(rarity), nullptr, 1).GetCost(), price) << rarity;
    }
}

// The first removal takes all 50 gold. The next one would cost 60, which the relic doubles to 120,
// so the count of removals has to outlast the first visit.
TEST_F(ShopTest, DoublesEveryPriceForTheRelicAndRaisesTheRemovalWithEachUse) {
    Enter(SHOP, {.gold = 50});
    Press("RemoveOrb");
    Press(FirstOrbOfDeck());
    Press("ConfirmButton");
    EXPECT_EQ(Gold(), 0);

    Enter(SHOP, {.relics = {RelicEffect::DOUBLE_COINS_AND_PRICES}});
    EXPECT_EQ(Scenes::Find<NubbinUI::RemoveOrbButton>()->removeOrbCostText->GetText(), "120");
    EXPECT_EQ(CostOf(RelicCard(0)), 100);
    // Twice 25, 35 or 45, depending on the rarity of the orb that was drawn.
    EXPECT_THAT(CostOf(OrbCard(0)), testing::AnyOf(50, 70, 90));
}

TEST_F(ShopTest, OnlyTheOpenCardIsBoughtAndOnlyByItsOwnButton) {
    Enter(SHOP, {.gold = 500});
    // Opens two cards in a row without closing the first, so that only the second may react to the
    // confirm button.
    OrbCard(0)->Get<ShopItem>()->ShowUpgradeInformation();
    OrbCard(1)->Get<ShopItem>()->ShowUpgradeInformation();
    hands.Tap("DeckButton");
    Advance(0.5f);
    // Picking an orb in the deck view must not count as confirming the open card beneath it.
    Press(FirstOrbOfDeck());
    EXPECT_EQ(Gold(), 500);

    // The second tap closes the deck view, which brings the card's own button back within reach.
    hands.Tap("DeckButton");
    Advance(0.5f);
    Press("ConfirmButton");
    EXPECT_EQ(Gold(), 500 - CostOf(OrbCard(1)));
    EXPECT_TRUE(OrbCard(0)->Get<ShopItem>()->IsOnSale());
}

TEST_F(ShopTest, AnArrowPointsAtThePadsCardAndLeavesWithTheMouse) {
    Enter(SHOP, {.gold = 100});
    // Checks whether the image is enabled, as the arrow object itself stays in the card.
    const auto arrowShown = [](int card) { return OrbCard(card)->FindChild("Arrow")->Get<Image>()->IsEnabled(); };
    Hands pad(*this, Hands::Device::GAMEPAD);
    pad.PickUpDevice();
    // One step moves the pad's selection from card 0 to card 1.
    pad.Tap("UIHorizontal");
    Advance(0.5f);
    EXPECT_FALSE(arrowShown(0));
    EXPECT_TRUE(arrowShown(1));
    Hands(*this, Hands::Device::MOUSE).PickUpDevice();
    Advance(0.5f);
    EXPECT_FALSE(arrowShown(1));
}

TEST_F(ShopTest, AClosedShopRefuses) {
    Enter(SHOP, {.gold = 500});
    const auto card = OrbCard(0);
    // The card is opened before the shop closes, so its confirm button is already there and the
    // refusal has to come from the closed shop.
    Press(card);
    Scenes::Find<ShopManager>()->CloseStore();
    hands.Press(Scenes::FindNamed("ConfirmButton"));
    EXPECT_TRUE(card->Get<ShopItem>()->IsOnSale());
    EXPECT_EQ(Gold(), 500);
}

TEST_F(ShopTest, WhatIsLeftUnsoldKeepsItsPlaceOnTheBoard) {
    Enter(SHOP, {.gold = 500});
    Press(OrbCard(1));
    Press("ConfirmButton");
    Press("Leave");
    std::vector<float> places;
    for (const auto& block : Scenes::FindAll<Battle::PegBehaviour::PegBlock>())
        places.push_back(block->Object().Position().x);
    // Orbs stand 3.25 apart from -6.5 to 6.5, and the sold card 1 leaves its gap at -3.25 instead
    // of the rest closing up. The four relics follow, 3.8 apart. The comparison also fixes the
    // number and order of the blocks.
    EXPECT_THAT(places,
                testing::Pointwise(testing::FloatNear(0.01f), {-6.5f, 0.0f, 3.25f, 6.5f, -5.7f, -1.9f, 1.9f, 5.7f}));
}

TEST_F(ShopTest, AFatalPurchaseEndsTheRun) {
    // With this relic, buying an orb costs health, and 1 is too little to survive it. The single
    // branch would lead to the map without a shot, so a shop that ignored the death would be
    // caught below.
    Enter(SHOP, {.relics = {RelicEffect::UPGRADE_ADDED_ORBS}, .gold = 500, .health = 1, .branches = 1});
    Press(OrbCard(0));
    Press("ConfirmButton");
    Scenes::Find<ShopManager>()->CloseStore();
    EXPECT_FALSE(rig.AwaitMap());
    EXPECT_THAT(Scenes::Active()->Name(), testing::AnyOf("LoseScene", "RunSummary"));
}

}  // namespace
