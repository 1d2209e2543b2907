#pragma once

#include "platform/ui/Listeners.h"
#include "world/shop/PurchasableItems.h"

class AudioClip;
class Button;
class Image;
class Text;

namespace Scenarios::Shop {

class ShopManager;

/// The card of one offer on the shop's counter.
class ShopItem : public Component, public HoverListener, public SelectionListener {
public:
    static inline Event<const IPurchasableItem&> OnShopItemHover;

    static void Describe(Fields<ShopItem>& fields);

    void Initialize(std::shared_ptr<const IPurchasableItem> item, Ref<ShopManager> shopManager);
    /// Opens the confirmation panel for this offer.
    void ShowUpgradeInformation();
    void SetInteractable(bool value);
    bool IsOnSale() const { return !_purchased; }
    int Cost() const { return _item->GetCost(); }

    Ref<Button> button;
    Ref<Image> itemImage;
    /// Keeps the picture of a large orb on its card.
    float largestItemScale = 1;
    Ref<SceneObject> itemBackground;
    /// The width of the random tilt, in degrees.
    float itemBackgroundAngleRange = 0;
    Ref<Text> goldText;
    Ref<SceneObject> priceDisplay;
    Color affordableColor{1, 1, 1, 1};
    Color unaffordableColor{1, 0, 0, 1};
    Ref<AudioClip> purchaseSfx;

private:
    void OnActivated() override;
    void OnPointerEnter() override;
    void OnPointerExit() override { HideTooltip(); }
    void OnSelect() override;
    void OnDeselect() override { HideTooltip(); }

    void Explain(Vec2 tooltipOffset, bool followPointer) const;
    static void HideTooltip();
    void ValidateItemIsAffordable();
    void OnUpgradeOptionClicked(Ref<SceneObject> clickedButton);
    void RemoveUpgradeCallback();
    void PurchaseItem();
    void DoPurchaseAnimation();

    /// The card that filled the confirmation panel last; only it can be bought.
    static inline Ref<ShopItem> _inspected;

    std::shared_ptr<const IPurchasableItem> _item;
    Ref<ShopManager> _sm;
    bool _purchased = false;
    bool _affordable = false;
};

/// Shows the offer under the pointer large, in the shopkeeper's hands.
class PreviewShopItem : public Component {
public:
    static void Describe(Fields<PreviewShopItem>& fields);

    Ref<SceneObject> spriteChild;

private:
    void OnActivated() override;
    void SetSpriteAndScaleUp(const IPurchasableItem& item);
};

}  // namespace Scenarios::Shop
