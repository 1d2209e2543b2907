/*
 * Checks a price label against the purse, the purse across scenes and below zero, and the rules
 * that each ladder level switches on. The tests change state through the purse or the ladder and
 * read the result from scene objects, events or getters. The purse is reached through one shared
 * instance, and its tests count on it being empty at the start: the event test expects a balance
 * of exactly 5 after adding 5.
 */
#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "platform/text/Text.h"
#include "run/gold/CurrencyManager.h"
#include "run/gold/SimpleCostText.h"
#include "run/ladder/DedoruzurManager.h"
#include "support/GameTest.h"

namespace {

using Currency::CurrencyManager;
using Relics::RelicRarity;
using GoldTest = GameTest;

TEST_F(GoldTest, APriceFollowsThePurse) {
    const auto offer = Place(R"(
Offer:
  base: Button
  components: { UIButtonClickEventDispatcher: {} }
  children:
    Tag:
      rect: { size: [80, 30] }
      children: { Price: { components: { Text: { color: amber }, SimpleCostText: {} } } }
)");
    const auto price = offer->GetInChildren<Currency::SimpleCostText>();
    const auto clickSound = offer->Get<UI::UIButtonClickEventDispatcher>();
    price->SetGold(10);
    EXPECT_EQ(price->Get<Text>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(clickSound->IsEnabled());

    // Taken before the first shake, because the final comparison is with the undisturbed position.
    const Vec3 rest = offer->FindChild("Tag")->Position();
    for (int shake = 0; shake < 2; ++shake) {
        // The second attempt comes two steps after the first. If a shake begun in mid-shake took
        // the displaced position as its rest, Tag would end up off its place.
        price->AttemptUnaffordablePurchase();
        Step(2);
    }
    Advance(0.2f);
    EXPECT_EQ(offer->FindChild("Tag")->Position(), rest);

    // The purse now holds exactly the price, so equality counts as affordable. The colour must
    // return to the label's own amber.
    CurrencyManager::Instance()->AddGold(10);
    EXPECT_EQ(price->Get<Text>()->color, Content::ColorNamed("amber"));
    EXPECT_TRUE(clickSound->IsEnabled());
    price->SetGold(0);
    EXPECT_FALSE(price->Object().IsActive());
}

TEST_F(GoldTest, OnePurseOutlastsScenesAndCanBeOverdrawn) {
    CurrencyManager::Instance()->AddGold(5);
    // The loaded scene brings a second CurrencyManager, yet the instance must still hold the 5
    // gold.
    AddContent("scenes: { Stall: { SecondPurse: { components: { CurrencyManager: {} } } } }");
    LoadScene("Stall");
    std::vector<int> heard;
    CurrencyManager::OnGoldRemoved.Add(&listener, [&](int before, int change, bool) { heard = {before, change}; });
    CurrencyManager::Instance()->RemoveGold(12);
    EXPECT_THAT(heard, testing::ElementsAre(5, -12));
    // The balance isn't clamped at zero: 5 - 12 = -7.
    EXPECT_EQ(CurrencyManager::Instance()->GoldAmount(), -7);
}

TEST_F(GoldTest, EachLadderLevelSwitchesOnItsOwnRuleAndAllBelow) {
    const auto ladder = Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager");
    // One mark per rule, in the order of the levels that switch them on.
    const auto rulesOn = [&] {
        const bool rules[] = {ladder->AdditionalStarterStones() == 1 && ladder->WeakStones(),
                              ladder->GetUnknownMapEliteChance() > 0,
                              ladder->FewerCritPegs(),
                              ladder->GetModifiedMisnavigationDamage() == 5,
                              ladder->FewerRefreshPegs(),
                              ladder->EnemyShouldUseImprovedHealth(false, true),
                              ladder->GetModifiedPostBattleHeal(0.2f) == 0.15f,
                              ladder->GetStartingGold() == 0 && ladder->GetAvailableBattleGold(RelicRarity::NONE) == 40,
                              ladder->IncreasedRiggedDamage(),
                              ladder->EnemyShouldUseImprovedHealth(true, false),
                              ladder->ShouldAddCursedOrb(),
                              ladder->DecreasedBombDamage(),
                              ladder->LessHealingFromBosses(),
                              ladder->ShouldReduceMaxHP(),
                              ladder->EnemiesGetExtraReloadTurn()};
        std::string marks;
        for (const bool on : rules) marks += on ? '+' : '-';
        return marks;
    };
    for (int level = -1; level <= 15; ++level) {
        ladder->SetRunDedoruzurLevelAndClass(level, Nubbin::ClassSystem::Class::Nubbin);
        const int on = std::max(level, 0);
        // Level 3 must give three pluses and twelve minuses. Level -1 must look like level 0,
        // hence the clamp above.
        EXPECT_EQ(rulesOn(), std::string(on, '+') + std::string(15 - on, '-')) << level;
    }

    // Levels 7 and 8 lie on either side of the gold rule, which lowers the three payouts and takes
    // the starting gold from 15 to 0. UNAVAILABLE is paid like a common relic.
    for (const auto& [level, boss, rare, common] : {std::tuple{7, 100, 65, 50}, {8, 80, 50, 40}}) {
        ladder->SetRunDedoruzurLevelAndClass(level, Nubbin::ClassSystem::Class::Nubbin);
        EXPECT_EQ(ladder->GetAvailableBattleGold(RelicRarity::BOSS), boss);
        EXPECT_EQ(ladder->GetAvailableBattleGold(RelicRarity::RARE), rare);
        EXPECT_EQ(ladder->GetAvailableBattleGold(RelicRarity::UNAVAILABLE), common);
        EXPECT_EQ(ladder->GetStartingGold(), level < 8 ? 15 : 0);
    }
}

}  // namespace
