/*
 * Runs the cards on the shop's counter and the enlarged preview of the offer being looked at.
 * Initialize gives a card its offer; hovering or selecting it shows a tooltip and raises
 * OnShopItemHover, which PreviewShopItem answers. A click on a card opens the confirmation panel
 * that the cards share and records the card in the static _inspected. The panel's confirmation
 * comes back to each listening card, and the recorded one makes the purchase through the shop
 * manager.
 */
#include "world/shop/ShopItem.h"

#include "frontend/audio/UIAudioManager.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/SubMenuControllerConnection.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "hud/widgets/UIButtonClickEventDispatcher.h"
#include "hud/widgets/UIControlsSelf.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/gold/CurrencyManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"
#include "world/shop/ShopManager.h"

namespace Scenarios::Shop {

using Currency::CurrencyManager;
using NubbinUI::PostBattle::UpgradeOption;

void ShopItem::Describe(Fields<ShopItem>& fields) {
    fields.Add("button", &ShopItem::button)
        .Add("itemImage", &ShopItem::itemImage)
        .Add("largestItemScale", &ShopItem::largestItemScale)
        .Add("itemBackground", &ShopItem::itemBackground)
        .Add("itemBackgroundAngleRange", &ShopItem::itemBackgroundAngleRange)
        .Add("goldText", &ShopItem::goldText)
        .Add("priceDisplay", &ShopItem::priceDisplay)
        .Add("affordableColor", &ShopItem::affordableColor)
        .Add("unaffordableColor", &ShopItem::unaffordableColor)
        .Add("purchaseSfx", &ShopItem::purchaseSfx)
        .Method("ShowUpgradeInformation", &ShopItem::ShowUpgradeInformation);
}
REGISTER_TYPE(ShopItem);

void ShopItem::OnActivated() {
    Listen(CurrencyManager::OnGoldAdded, &ShopItem::ValidateItemIsAffordable);
    Listen(CurrencyManager::OnGoldRemoved, &ShopItem::ValidateItemIsAffordable);
    Listen(UpgradeOption::OnUpgradeOptionClicked, [this](UpgradeOption::UpgradeType, Ref<SceneObject> clicked,
                                                         Ref<SceneObject>) { OnUpgradeOptionClicked(clicked); });
    Listen(UIControlsSelf::OnClosePressed, &ShopItem::RemoveUpgradeCallback);
    ValidateItemIsAffordable();
}

void ShopItem::Initialize(std::shared_ptr<const IPurchasableItem> item, Ref<ShopManager> shopManager) {
    _item = std::move(item);
    _sm = shopManager;
    itemImage->sprite = _item->GetPurchasableImage();
    // The limit works on each axis: with a largest scale of 1, an orb at 1.5 is shown at 1, and
    // one at 0.75 stays as it is.
    itemImage->Object().SetLocalScale(glm::min(_item->GetSpriteLocalScale(), Vec3(largestItemScale)));
    itemImage->Rect().SetPivot(itemImage->sprite->Pivot());
    // Subtracting 0.5 centres the tilt: with a range of 20, a random value of 0 gives -10 degrees
    // and 0.5 gives none.
    itemBackground->Rotate((Random::Looks().Value() - 0.5f) * itemBackgroundAngleRange);
    goldText->SetText(std::to_string(Cost()));
    ValidateItemIsAffordable();
}

void ShopItem::SetInteractable(bool value) { button->SetEnabled(value); }

void ShopItem::OnPointerEnter() {
    const Vec2 clearOfPointer(0.25f, 0);
    Explain(TooltipManager::TOOLTIP_DEFAULT_OFFSET + clearOfPointer, true);
}

void ShopItem::OnSelect() {
    // With a pointer, OnPointerEnter already explains the card, with a tooltip that follows the
    // pointer.
    if (!UI::ControllerInputManager::IsPointerBased()) Explain(TooltipManager::TOOLTIP_DEFAULT_OFFSET, false);
}

void ShopItem::Explain(Vec2 tooltipOffset, bool followPointer) const {
    if (_purchased) return;
    OnShopItemHover(*_item);
    _item->ShowTooltip(Object().Position(), tooltipOffset, followPointer);
}

void ShopItem::HideTooltip() { TooltipManager::Instance->HideTooltip(); }

void ShopItem::ValidateItemIsAffordable() {
    // OnActivated calls this too, possibly before Initialize has set an offer. A bought card keeps
    // its look while it fades.
    if (!_item || _purchased) return;
    _affordable = CurrencyManager::Instance()->CanAfford(Cost());
    goldText->color = _affordable ? affordableColor : unaffordableColor;
    itemImage->greyOut = _affordable ? 0 : 1;
}

void ShopItem::ShowUpgradeInformation() {
    if (_purchased || _sm->IsClosed()) return;
    // Replaces the card inspected before, which from now on ignores the panel's confirmation.
    _inspected = this;
    HideTooltip();
    const auto panel = _sm->upgradeConfirmationPanel;
    panel->Object().SetActive(true);
    panel->Get<NubbinUI::ControllerSupport::SubMenuControllerConnection>()->setActiveOnReturn = button->Object();
    _item->ShowUpgradeDetailsPanel(*panel);
}

// Each active card hears the click on any upgrade option, so both tests are needed: the first
// picks the card, the second tells the confirmation button from the others.
void ShopItem::OnUpgradeOptionClicked(Ref<SceneObject> clickedButton) {
    if (_inspected == this && clickedButton == _sm->upgradeConfirmationPanel->confirmationButton()) PurchaseItem();
}

void ShopItem::RemoveUpgradeCallback() {
    // Closing is also announced to each card; those that don't own the panel must leave it alone.
    if (_inspected != this) return;
    _inspected = nullptr;
    _sm->upgradeConfirmationPanel->Object().SetActive(false);
}

void ShopItem::PurchaseItem() {
    // A refusal leaves the panel open and the card inspected, so the player can still close it or
    // confirm again once there is enough gold.
    if (_purchased || !_affordable || _sm->IsClosed()) return NubbinUI::UIAudioManager::InvalidSelectionSfxRequested();
    // Set before the shop takes the gold: when OnGoldRemoved makes the cards check their prices
    // again, this one is skipped and isn't greyed out.
    _purchased = true;
    RemoveUpgradeCallback();
    _sm->PurchaseItem(*_item);
    UI::UIButtonClickEventDispatcher::OnUIButtonCustomSfx(purchaseSfx);
    HideTooltip();
    // The card object stays in its row after the sale, so its hover effect has to be switched off.
    Get<UI::ButtonHandleHover>()->SetEnabled(false);
    DoPurchaseAnimation();
    priceDisplay->SetActive(false);
}

void ShopItem::DoPurchaseAnimation() {
    constexpr float SECONDS = 0.5f;
    Tweens::MoveY(itemImage->Object(), Object().Position().y + 1, SECONDS)->Eased(Ease::OutSine);
    Tweens::Fade(itemImage, 0, SECONDS)->From(1.0f)->Eased(Ease::OutCubic);
}

void PreviewShopItem::Describe(Fields<PreviewShopItem>& fields) {
    fields.Add("spriteChild", &PreviewShopItem::spriteChild);
}
REGISTER_TYPE(PreviewShopItem);

namespace {
const Vec3 SCALE_ZERO_STATE(0, 0, 1);
}

void PreviewShopItem::OnActivated() {
    // Nothing can be seen until the first hover makes the preview grow.
    Object().SetLocalScale(SCALE_ZERO_STATE);
    Listen(ShopItem::OnShopItemHover, &PreviewShopItem::SetSpriteAndScaleUp);
}

void PreviewShopItem::SetSpriteAndScaleUp(const IPurchasableItem& item) {
    constexpr float GROW_TIME = 0.2f;
    constexpr float SMALL_ORB_SCALE = 1.25f;
    const auto renderer = GetInChildren<SpriteRenderer>();
    renderer->sprite = item.GetPurchasableImage();
    renderer->color = item.GetSpriteColor();

    // Orbs are shown at half their scale, relics at full scale. An orb of scale 1.2 is below the
    // limit, so its child sits at height 1 and grows to 0.6; one of 1.5 sits at 0.5 and grows to
    // 0.75.
    const bool isOrb = dynamic_cast<const PurchasableOrb*>(&item) != nullptr;
    const Vec3 scale = item.GetSpriteLocalScale();
    spriteChild->SetLocalPosition(
        Vec3(spriteChild->LocalPosition().x, isOrb && scale.y < SMALL_ORB_SCALE ? 1 : 0.5f, 0));
    // Moving quickly between cards can start a new growth before the last has ended, and both
    // would set the same scale.
    Tweens::Stop(Object());
    Tweens::Scale(Object(), isOrb ? scale / 2.0f : scale, GROW_TIME)->From(SCALE_ZERO_STATE)->Eased(Ease::OutQuint);
}

}  // namespace Scenarios::Shop
