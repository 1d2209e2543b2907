/*
 * Sells the removal of one orb: a click opens the deck view, and OrbRemoved takes the payment once
 * the orb is gone. The colours and _enabled are worked out again on activation, on Initialize and
 * whenever gold is added or removed, until the service is used.
 */
#include "world/shop/RemoveOrbButton.h"

#include "frontend/audio/UIAudioManager.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "run/gold/CurrencyManager.h"
#include "world/shop/ShopManager.h"

namespace NubbinUI {

using Currency::CurrencyManager;

void RemoveOrbButton::Describe(Fields<RemoveOrbButton>& fields) {
    fields.Add("removeOrbText", &RemoveOrbButton::removeOrbText)
        .Add("removeOrbTextAffordableColor", &RemoveOrbButton::removeOrbTextAffordableColor)
        .Add("removeOrbTextUnaffordableColor", &RemoveOrbButton::removeOrbTextUnaffordableColor)
        .Add("removeOrbCostText", &RemoveOrbButton::removeOrbCostText);
}
REGISTER_TYPE(RemoveOrbButton);

void RemoveOrbButton::OnActivated() {
    Listen(Get<Button>()->onClick, &RemoveOrbButton::ShowOrbRemoval);
    Listen(CurrencyManager::OnGoldAdded, &RemoveOrbButton::ValidateButtonActive);
    Listen(CurrencyManager::OnGoldRemoved, &RemoveOrbButton::ValidateButtonActive);
    ValidateButtonActive();
}

void RemoveOrbButton::Initialize(Ref<Scenarios::Shop::ShopManager> shopManager, int removeOrbCost) {
    _shopManager = shopManager;
    _removeOrbCost = removeOrbCost;
    removeOrbCostText->SetText(std::to_string(removeOrbCost));
    ValidateButtonActive();
}

void RemoveOrbButton::ValidateButtonActive() {
    constexpr Color RED{1, 0, 0, 1};
    // OnActivated may run before Initialize has supplied the shop and the price. After use, the
    // colours must stay as the fade leaves them.
    if (_used || !_shopManager) return;
    const bool affordable = CurrencyManager::Instance()->CanAfford(_removeOrbCost);
    removeOrbText->color = affordable ? removeOrbTextAffordableColor : removeOrbTextUnaffordableColor;
    removeOrbCostText->color = affordable ? Color::WHITE : RED;
    Allow(affordable && !_shopManager->IsClosed());
}

// Button::interactable is left alone, and ShowOrbRemoval tests _enabled itself to answer a refused
// click with a sound.
void RemoveOrbButton::Allow(bool allowed) {
    _enabled = allowed;
    GetInChildren<UI::UIButtonClickEventDispatcher>()->SetEnabled(allowed);
}

// The shop must already count as closed; otherwise the next change of gold could allow the button
// again through ValidateButtonActive.
void RemoveOrbButton::DisablePurchase() { Allow(false); }

void RemoveOrbButton::ShowOrbRemoval() {
    if (!CanBeBought()) return UIAudioManager::InvalidSelectionSfxRequested();
    Scenes::Find<InventoryViewController>()->ShowInventoryForOrbRemovalShop();
}

void RemoveOrbButton::OrbRemoved() {
    constexpr float FADE_TIME = 0.5f;
    _shopManager->OrbRemoved();
    // Set before the gold is taken, so that a ValidateButtonActive call raised by OnGoldRemoved
    // returns early and doesn't recolour the fading text.
    _used = true;
    for (const auto& graphic : Object().GetAllInChildren<Graphic>()) Tweens::Fade(graphic, 0, FADE_TIME)->From(1.0f);
    Get<Button>()->interactable = false;
    CurrencyManager::Instance()->RemoveGold(_removeOrbCost);
}

}  // namespace NubbinUI
