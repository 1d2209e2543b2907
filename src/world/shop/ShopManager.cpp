/*
 * Runs a visit to the shop from the opening curtain to the way out. Creation builds the room and
 * its pegboard; activation then makes the offers with their cards and links the cards for
 * controller input. Purchases replace offers in the two rows with nulls, and closing the shop
 * turns what remains into blocks of pegs. The exit then either lets the player choose at a fork or
 * loads the single next branch. _storeClosed guards the whole: once it is set, buying and the
 * selection updates stop.
 */
#include "world/shop/ShopManager.h"

#include "board/prediction/PredictionManager.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/PauseMenu.h"
#include "hud/widgets/ArrowSelection.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/data/MapDataShop.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"
#include "world/rooms/NavOnlyController.h"
#include "world/rooms/RoomExit.h"
#include "world/shop/RemoveOrbButton.h"
#include "world/shop/ShopFittings.h"
#include "world/shop/ShopItem.h"

namespace Scenarios::Shop {

void ShopManager::Describe(Fields<ShopManager>& fields) {
    fields.Add("relicContainer", &ShopManager::relicContainer)
        .Add("orbContainer", &ShopManager::orbContainer)
        .Add("shopItemPrefab", &ShopManager::shopItemPrefab)
        .Add("fadeCurtain", &ShopManager::fadeCurtain)
        .Add("shopUI", &ShopManager::shopUI)
        .Add("pegLayout", &ShopManager::pegLayout)
        .Add("removeOrbButton", &ShopManager::removeOrbButton)
        .Add("debugPegboardFrame", &ShopManager::debugPegboardFrame)
        .Add("navController", &ShopManager::navController)
        .Add("navCurtain", &ShopManager::navCurtain)
        .Add("playfieldMouseDetector", &ShopManager::playfieldMouseDetector)
        .Add("exitStoreButton", &ShopManager::exitStoreButton)
        .Add("upgradeConfirmationPanel", &ShopManager::upgradeConfirmationPanel)
        .Add("orbsOffered", &ShopManager::orbsOffered)
        .Add("relicsOffered", &ShopManager::relicsOffered)
        .Add("percentChanceOfRareRelic", &ShopManager::percentChanceOfRareRelic)
        .Add("removeOrbCostBase", &ShopManager::removeOrbCostBase)
        .Add("removeOrbCostIncrease", &ShopManager::removeOrbCostIncrease)
        .Add("introFadeTime", &ShopManager::introFadeTime)
        .Add("cameraNavY", &ShopManager::cameraNavY)
        .Add("cameraToNavMoveTime", &ShopManager::cameraToNavMoveTime)
        .Add("relicManager", &ShopManager::relicManager)
        .Add("deckManager", &ShopManager::deckManager)
        .Method("CloseStore", &ShopManager::CloseStore)
        .Method("SetShopItemsInteractable", &ShopManager::SetShopItemsInteractable);
}
REGISTER_TYPE(ShopManager);

void ShopManager::OnCreated() {
    shopUI->Object().SetActive(false);
    const auto room = StaticGameData::dataToLoad.As<Data::MapDataShop>();
    if (room && room->background()) Instantiate(room->background());
    // The debug frame serves when there is no shop data or the data names no frame.
    const auto frame = Instantiate(room && room->pegboardFrame() ? room->pegboardFrame() : debugPegboardFrame);
    Scenes::Find<PredictionManager>()->Initialize(pegLayout, frame, relicManager);
    navController->Initialize();
}

void ShopManager::OnActivated() {
    // The counter appears once the curtain is open; the offers below are made without waiting for
    // that.
    RoomExit::OpenCurtain(fadeCurtain, introFadeTime)->Then(this, [this] {
        shopUI->Object().SetActive(true);
        shopUI->MoveIn();
    });
    removeOrbButton->Initialize(this, RemoveOrbCost() * CostMultiplier());
    for (int i = 0; i < orbsOffered; ++i) CreateRandomOrbOffer();
    CreateRandomRelicOffer();
    // The links are built from the finished rows, so this must follow the creation of the offers.
    SetupNavigation();
}

void ShopManager::OnUpdate() {
    if (_storeClosed || PauseMenu::Paused || NubbinUI::InventoryViewController::isOpen) return;
    const bool usesController = !UI::ControllerInputManager::IsPointerBased();
    // The exchange stores the current device and gives the previous one, so the selection is
    // touched only when the player switches between pointer and controller, not on every frame.
    if (std::exchange(_isControllerActive, usesController) == usesController) return;
    // Without orb cards, the controller starts on the exit button.
    const auto first = orbItems.empty() ? exitStoreButton : orbItems.front()->button;
    Selection::Set(usesController ? &first->Object() : nullptr);
}

int ShopManager::RemoveOrbCost() const {
    // The price rises with each orb removed in earlier shops: with a base of 50 and an increase of
    // 25, two removals make it 50 + 25 * 2 = 100.
    return removeOrbCostBase + removeOrbCostIncrease * StaticGameData::StoreNumberOfOrbsRemoved;
}

int ShopManager::CostMultiplier() const {
    return relicManager->RelicEffectActive(Relics::RelicEffect::DOUBLE_COINS_AND_PRICES) ? 2 : 1;
}

void ShopManager::CreateRandomOrbOffer() {
    const auto& pool = deckManager->GetRandomOrbPool();
    // An empty pool yields no card, so the row can be shorter than orbsOffered. Nothing here keeps
    // two cards from offering the same orb.
    if (pool.empty()) return;
    _purchasableOrbs.push_back(std::make_shared<PurchasableOrb>(Random::Pick(pool), deckManager, CostMultiplier()));
    orbItems.push_back(MakeCard(orbContainer, _purchasableOrbs.back()));
}

void ShopManager::CreateRandomRelicOffer() {
    for (const auto& relic :
         relicManager->GetMultipleCommonRelicsWithRareChance(relicsOffered, percentChanceOfRareRelic)) {
        if (!relic) continue;
        _purchasableRelics.push_back(std::make_shared<PurchasableRelic>(relic, relicManager, CostMultiplier()));
        relicItems.push_back(MakeCard(relicContainer, _purchasableRelics.back()));
    }
    // Fills the row with nulls up to relicsOffered, because the spacing of the blocks follows from
    // its length. If three were wanted and one was found, the row is one relic and two nulls, and
    // the block stands where it would in a full row.
    _purchasableRelics.resize(std::max<std::size_t>(_purchasableRelics.size(), relicsOffered));
}

Ref<ShopItem> ShopManager::MakeCard(Ref<SceneObject> row, std::shared_ptr<const IPurchasableItem> offer) {
    const auto card = Instantiate(shopItemPrefab, {.parent = row});
    ArrowSelection::ShareEventSystem(card->Object());
    card->Initialize(std::move(offer), this);
    return card;
}

void ShopManager::SetupNavigation() {
    LinkRow(orbItems, {}, relicItems);
    LinkRow(relicItems, orbItems, {});
    // Has to come after LinkRow, which replaces a button's whole navigation and would wipe this
    // link.
    for (const auto& card : relicItems) card->button->navigation.down = removeOrbButton->Get<Button>();
}

void ShopManager::LinkRow(const Cards& row, const Cards& above, const Cards& below) const {
    // Goes to the same column, or to the last card of a shorter row: from column 3 above two cards
    // it picks index 1. An empty row gives no link.
    const auto nearest = [](const Cards& cards, std::size_t column) {
        return cards.empty() ? nullptr : cards[std::min(column, cards.size() - 1)]->button;
    };
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The last card of a row leads right to the exit button.
        row[i]->button->navigation = {.mode = Navigation::Mode::EXPLICIT,
                                      .left = i > 0 ? row[i - 1]->button : nullptr,
                                      .right = i + 1 < row.size() ? row[i + 1]->button : exitStoreButton,
                                      .up = nearest(above, i),
                                      .down = nearest(below, i)};
    }
}

void ShopManager::SetShopItemsInteractable(bool value) {
    for (const auto& card : orbItems) card->SetInteractable(value);
    for (const auto& card : relicItems) card->SetInteractable(value);
}

// Affordability isn't tested here; the card does that before it calls.
void ShopManager::PurchaseItem(const IPurchasableItem& item) {
    if (_storeClosed) return;
    Currency::CurrencyManager::Instance()->RemoveGold(item.GetCost());
    item.PurchaseItem();
    for (Offers* row : {&_purchasableOrbs, &_purchasableRelics}) {
        // Offers are matched by address, not by content, so an equal orb in another place stays on
        // sale. The null keeps the place for LayBlocks, and the item stays alive through the
        // card's own shared pointer.
        std::ranges::replace_if(
            *row, [&](const auto& offer) { return offer.get() == &item; }, nullptr);
    }
}

void ShopManager::OrbRemoved() {
    _orbRemoved = true;
    // Kept outside the room, so it raises the price in later shops. The button here holds the
    // price it got on activation and charges that.
    ++StaticGameData::StoreNumberOfOrbsRemoved;
}

void ShopManager::CloseStore() {
    constexpr float PAUSE_BEFORE_NAVIGATION = 0.1f;
    // Set before anything else, so a second call does nothing and the steps below already find the
    // shop closed.
    if (std::exchange(_storeClosed, true)) return;
    OnExitShopClicked();
    StaticGameData::dataToLoad = nullptr;
    removeOrbButton->DisablePurchase();
    exitStoreButton->interactable = false;
    Selection::Set(nullptr);
    // The blocks must exist before UpdatePrediction copies the pegs.
    LayBlocks();
    Run(UpdatePrediction());

    // Pausing stays blocked during the slide; StartNavigation lifts the block if there is a fork.
    PauseMenu::PauseBlock = true;
    const auto slideOut = shopUI->MoveBack()->Then(this, [this] { shopUI->Object().SetActive(false); });
    const auto leaving = Tweens::Sequence(this)->Add(slideOut);
    // The camera moves only when there is a choice of ways to show.
    if (RoomExit::IsAtFork()) leaving->Add(Tweens::MoveY(Camera::Main()->Object(), cameraNavY, cameraToNavMoveTime));
    leaving->Pause(PAUSE_BEFORE_NAVIGATION)->Then(this, &ShopManager::StartNavigation);
}

void ShopManager::LayBlocks() const {
    const auto spawner = pegLayout->Get<SpawnBlocksToMatchShopItems>();
    // A peg layout without a spawner keeps its pegs as they are.
    if (!spawner) return;
    spawner->SpawnOrbBlocks(_purchasableOrbs);
    spawner->SpawnRelicBlocks(_purchasableRelics);
    spawner->ToggleRemoveOrbRow(_orbRemoved);
}

Routine ShopManager::UpdatePrediction() {
    // Waits a frame, so that the copy is made after the new blocks have entered the scene and the
    // removal row has been switched.
    co_await NextFrame();
    Scenes::Find<PredictionManager>()->CopyAllPegs();
}

void ShopManager::StartNavigation() {
    navController->Object().SetActive(true);
    // Without a fork there is nothing to aim for: the first branch is taken and loaded at once,
    // and the pause block set by CloseStore isn't lifted here.
    if (!RoomExit::IsAtFork()) {
        RoomExit::ChooseFirstBranch();
        return navController->FadeAndLoad({}, introFadeTime);
    }
    PauseMenu::PauseBlock = false;
    navController->PrepareForNavigation();
    Tweens::Fade(navCurtain, 0, introFadeTime)->Then(this, &ShopManager::DisableCurtain);
}

void ShopManager::DisableCurtain() {
    // The playfield takes the mouse only after the curtain has faded, so the player can't aim
    // before seeing the board.
    playfieldMouseDetector->SetActive(true);
    navCurtain->SetEnabled(false);
}

}  // namespace Scenarios::Shop
