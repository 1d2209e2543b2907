/*
 * Implements the two kinds of shop offer, orbs and relics, behind one interface. Each wraps a
 * reference to its goods and to the manager that receives them, so PurchaseItem only adds the
 * goods and leaves the gold untouched. Prices are a base cost times the multiplier given at
 * construction, and the details panel is filled from the goods before ShowCostOn writes that price
 * on it.
 */
#include "world/shop/PurchasableItems.h"

#include "battle/attacks/Attack.h"
#include "board/orbs/PachinkoBall.h"
#include "hud/tooltips/OrbUIUtils.h"
#include "hud/tooltips/TooltipManager.h"
#include "run/deck/DeckManager.h"
#include "run/gold/SimpleCostText.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace Scenarios::Shop {

using NubbinUI::UIUtils::OrbUIUtils::GetOrbVisuals;

namespace {
constexpr int COMMON_ORB_COST = 25;
constexpr int UNCOMMON_ORB_COST = 35;
constexpr int RARE_ORB_COST = 45;
constexpr int RELIC_COST = 50;
constexpr float ORB_PICTURE_SCALE = 1.5f;
}  // namespace

// The label is looked for among inactive children too; a panel without one simply shows no price.
void IPurchasableItem::ShowCostOn(const Panel& panel) const {
    if (const auto label = panel.GetInChildren<Currency::SimpleCostText>(Search::INCLUDE_INACTIVE))
        label->SetGold(GetCost());
}

void PurchasableOrb::PurchaseItem() const { _deckManager->AddOrbToDeck(_orb); }
Ref<Sprite> PurchasableOrb::GetPurchasableImage() const { return GetOrbVisuals(_orb).sprite; }
// The orb's own scale is enlarged by half: 0.8 becomes 1.2 on every axis.
Vec3 PurchasableOrb::GetSpriteLocalScale() const { return Vec3(GetOrbVisuals(_orb).scale * ORB_PICTURE_SCALE); }
Color PurchasableOrb::GetSpriteColor() const { return GetOrbVisuals(_orb).color; }

// Any rarity other than uncommon or rare gets the common price. An uncommon orb with a multiplier
// of 2 costs 35 * 2 = 70.
int PurchasableOrb::GetCost() const {
    switch (_orb->Get<PachinkoBall>()->orbRarity) {
        case PachinkoBall::OrbRarity::UNCOMMON: return UNCOMMON_ORB_COST * _costMultiplier;
        case PachinkoBall::OrbRarity::RARE: return RARE_ORB_COST * _costMultiplier;
        default: return COMMON_ORB_COST * _costMultiplier;
    }
}

void PurchasableOrb::ShowTooltip(Vec2 position, Vec2 offset, bool followMousePosition) const {
    TooltipManager::Instance->ShowTooltipOrb(_orb->Get<Battle::Attacks::Attack>(), position, offset,
                                             followMousePosition);
}

void PurchasableOrb::ShowUpgradeDetailsPanel(Panel& panel) const {
    panel.PopulateDataForNewOrb(_orb);
    ShowCostOn(panel);
}

void PurchasableRelic::PurchaseItem() const {
    Log::Info("Purchased relic {}", _relic->Name());
    _relicManager->AddRelic(_relic);
}

Ref<Sprite> PurchasableRelic::GetPurchasableImage() const { return _relic->sprite; }
// Rarity plays no part here: the price is 50, or 100 with a multiplier of 2.
int PurchasableRelic::GetCost() const { return RELIC_COST * _costMultiplier; }

void PurchasableRelic::ShowTooltip(Vec2 position, Vec2 offset, bool followMousePosition) const {
    TooltipManager::Instance->ShowTooltipRelic(_relic, position, offset, followMousePosition);
}

void PurchasableRelic::ShowUpgradeDetailsPanel(Panel& panel) const {
    panel.PopulateDataForRelic(_relic);
    ShowCostOn(panel);
}

}  // namespace Scenarios::Shop
