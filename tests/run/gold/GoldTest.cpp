#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "platform/text/Text.h"
#include "run/gold/CurrencyManager.h"
#include "run/gold/SimpleCostText.h"
#include "support/GameTest.h"

namespace {

using Currency::CurrencyManager;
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

    const Vec3 rest = offer->FindChild("Tag")->Position();
    for (int shake = 0; shake < 2; ++shake) {
        price->AttemptUnaffordablePurchase();
        Step(2);
    }
    Advance(0.2f);
    EXPECT_EQ(offer->FindChild("Tag")->Position(), rest);

    CurrencyManager::Instance()->AddGold(10);
    EXPECT_EQ(price->Get<Text>()->color, Content::ColorNamed("amber"));
    EXPECT_TRUE(clickSound->IsEnabled());
    price->SetGold(0);
    EXPECT_FALSE(price->Object().IsActive());
}

TEST_F(GoldTest, OnePurseOutlastsScenesAndCanBeOverdrawn) {
    CurrencyManager::Instance()->AddGold(5);
    AddContent("scenes: { Stall: { SecondPurse: { components: { CurrencyManager: {} } } } }");
    LoadScene("Stall");
    std::vector<int> heard;
    CurrencyManager::OnGoldRemoved.Add(&listener, [&](int before, int change, bool) { heard = {before, change}; });
    CurrencyManager::Instance()->RemoveGold(12);
    EXPECT_THAT(heard, testing::ElementsAre(5, -12));
    EXPECT_EQ(CurrencyManager::Instance()->GoldAmount(), -7);
}

}  // namespace
