#pragma once

#include "platform/scene/Component.h"
#include "world/shop/PurchasableItems.h"

class Button;
class Image;
class NavOnlyController;
namespace NubbinUI {
class RemoveOrbButton;
}

namespace Scenarios::Shop {

class ShopItem;
class ShopUIMove;

/// The shop: a row of orbs, a row of relics and the removal of one orb, and then the shot through what was left unsold.
class ShopManager : public Component {
public:
    static inline Event<> OnExitShopClicked;

    static void Describe(Fields<ShopManager>& fields);

    /// Takes the price and hands the offer to the run.
    void PurchaseItem(const IPurchasableItem& item);
    void OrbRemoved();
    void CloseStore();
    bool IsClosed() const { return _storeClosed; }
    /// It rises with every removal of the run.
    int RemoveOrbCost() const;
    void SetShopItemsInteractable(bool value);

    Ref<SceneObject> relicContainer, orbContainer;
    Ref<ShopItem> shopItemPrefab;
    Ref<Image> fadeCurtain, navCurtain;
    Ref<ShopUIMove> shopUI;
    Ref<SceneObject> pegLayout;
    /// A template, for a shop whose room names no frame.
    Ref<SceneObject> debugPegboardFrame;
    Ref<NubbinUI::RemoveOrbButton> removeOrbButton;
    Ref<NavOnlyController> navController;
    Ref<SceneObject> playfieldMouseDetector;
    Ref<Button> exitStoreButton;
    Ref<NubbinUI::PostBattle::UpgradeConfirmationPanel> upgradeConfirmationPanel;
    Ref<Relics::RelicManager> relicManager;
    Ref<DeckManager> deckManager;
    int orbsOffered = 5;
    int relicsOffered = 4;
    float percentChanceOfRareRelic = 0.05f;
    int removeOrbCostBase = 50;
    int removeOrbCostIncrease = 10;
    float cameraNavY = 2;
    // Seconds.
    float introFadeTime = 0.6f;
    float cameraToNavMoveTime = 1;

private:
    using Cards = std::vector<Ref<ShopItem>>;

    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    int CostMultiplier() const;
    void CreateRandomOrbOffer();
    void CreateRandomRelicOffer();
    Ref<ShopItem> MakeCard(Ref<SceneObject> row, std::shared_ptr<const IPurchasableItem> offer);
    void SetupNavigation();
    void LinkRow(const Cards& row, const Cards& above, const Cards& below) const;
    void LayBlocks() const;
    Routine UpdatePrediction();
    void StartNavigation();
    void DisableCurtain();

    Offers _purchasableOrbs, _purchasableRelics;
    Cards orbItems, relicItems;
    bool _orbRemoved = false;
    bool _storeClosed = false;
    bool _isControllerActive = false;
};

}  // namespace Scenarios::Shop
