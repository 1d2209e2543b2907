/*
 * Runs the reward screen in two states: MAIN sells a heal, upgrades and new orbs, and RELIC offers
 * relics. Clicks arrive through one event, and HandleUpgradeOptionClicked routes them by state.
 * Inspecting puts an item into _stagedUpgrade and opens the confirmation panel; confirming acts on
 * whatever is staged there. The deck and health references must be set before the first run in
 * MAIN, while a relic-only opening must switch to RELIC before that run. Both states end in
 * CloseAndMoveOn, which raises OnBattleUpgradeOver once the closing animation is done.
 */
#include "world/rewards/BattleUpgradeCanvas.h"

#include "battle/statuses/PlayerStatusEffectController.h"
#include "frontend/audio/UIAudioManager.h"
#include "frontend/input/RelicButtonHandleInput.h"
#include "frontend/input/Selection.h"
#include "frontend/input/SubMenuControllerConnection.h"
#include "hud/inventory/InventoryGridPopulator.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/PauseMenu.h"
#include "hud/relics/RelicIcon.h"
#include "platform/text/Text.h"
#include "platform/text/TextParameters.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "run/data/MapDataBattle.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/gold/SimpleCostText.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapNode.h"
#include "world/rewards/PopulateSuggestionOrbs.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

using Currency::CurrencyManager;
using NubbinUI::ControllerSupport::RelicButtonHandleInput;
using Relics::RelicEffect;
using Relics::RelicRarity;

namespace NubbinUI::PostBattle {
namespace {

constexpr float BULWARK_HEAL = 4;
constexpr float MAX_HEALTH_GAIN = 4;

// In seconds.
constexpr float OPEN_TIME = 0.65f;
constexpr float CLOSE_TIME = 0.5f;
// The fade starts 0.2 s into the closing and lasts 0.35 s, so it ends at 0.55 s, just after the
// panel has narrowed at 0.5 s.
constexpr float CLOSE_FADE_DELAY = 0.2f;
constexpr float FADE_TIME = 0.35f;

// The search includes inactive objects, so a price can be set while its label is switched off.
Ref<Currency::SimpleCostText> PriceOn(const SceneObject& button) {
    return button.GetInChildren<Currency::SimpleCostText>(Search::INCLUDE_INACTIVE);
}

/// Shakes the button's price at a player who cannot pay it.
bool CanPay(int price, const SceneObject& button) {
    // This only checks; the caller removes the gold itself once the purchase has gone through.
    if (CurrencyManager::Instance()->CanAfford(price)) return true;
    PriceOn(button)->AttemptUnaffordablePurchase();
    return false;
}

void Refuse() { UIAudioManager::InvalidSelectionSfxRequested(); }

void FadeToGrey(const Button& button, float grey) {
    const auto image = button.Get<Image>();
    // Starts from the image's present grey, so a change made halfway through an earlier one does
    // not jump.
    Tweens::Between(image, image->greyOut, grey, FADE_TIME, [image](float value) { image->greyOut = value; });
}

Ref<Tween> TweenWidth(Ref<RectTransform> panel, float width, float seconds) {
    return Tweens::Value(panel, &RectTransform::Width, &RectTransform::SetWidth, width, seconds);
}

}  // namespace

void BattleUpgradeCanvas::Describe(Fields<BattleUpgradeCanvas>& fields) {
    using Self = BattleUpgradeCanvas;
    // The state, the running prices and the references from ConfigureForPostBattleRewards are not
    // registered; they are set at run time.
    fields.Add("_mainCanvasGroup", &Self::_mainCanvasGroup)
        .Add("_upgradeConfirmationPanel", &Self::_upgradeConfirmationPanel)
        .Add("_panelToScale", &Self::_panelToScale)
        .Add("_ballInventoryPanel", &Self::_ballInventoryPanel)
        .Add("_mainOptionsPanel", &Self::_mainOptionsPanel)
        .Add("_relicPanel", &Self::_relicPanel)
        .Add("_suggestionOrbs", &Self::_suggestionOrbs)
        .Add("_upgradeButton", &Self::_upgradeButton)
        .Add("_healButton", &Self::_healButton)
        .Add("_skipButton", &Self::_skipButton)
        .Add("_dedoruzurManager", &Self::_dedoruzurManager)
        .Add("_relicManager", &Self::_relicManager)
        .Add("_minPanelWidth", &Self::_minPanelWidth)
        .Method("ShowInventoryForUpgrade", &Self::ShowInventoryForUpgrade)
        .Method("BackFromInventory", &Self::BackFromInventory)
        .Method("CloseAdditionalWindows", &Self::CloseAdditionalWindows);
}
REGISTER_TYPE(BattleUpgradeCanvas);

// Opening

void BattleUpgradeCanvas::ConfigureForPostBattleRewards(Ref<DeckManager> deckManager,
                                                        Ref<Battle::PlayerHealthController> health) {
    _deckManager = deckManager;
    _playerHealthController = health;
}

void BattleUpgradeCanvas::OnActivated() {
    Listen(UpgradeOption::OnUpgradeOptionClicked, &BattleUpgradeCanvas::HandleUpgradeOptionClicked);
}

void BattleUpgradeCanvas::OnFirstRun() {
    // Read before SetUpOffers, whose check of the upgrade button starts tinting the image towards
    // this colour or white.
    if (_upgradeButton) _upgradeButtonDefaultColor = _upgradeButton->Get<Image>()->color;
    // If SetupRelicGrant has already run, the state is RELIC, and the victory heal and the offers
    // are skipped. The arrow then stays hidden until FinishOpening shows it on the fully grown
    // panel.
    if (_state == State::MAIN) {
        SetUpOffers();
    } else {
        ShowFirstRelicArrow(false);
    }
    GrowPanel();
}

void BattleUpgradeCanvas::SetUpOffers() {
    if (!_deckManager) {
        Log::Warning("Opening the reward screen: no deck manager is set. Was the screen left active?");
        Object().SetActive(false);
        return;
    }
    if (!_playerHealthController) {
        Log::Error("Opening the reward screen: no player health controller is set.");
        return;
    }
    // Comes before CheckIfHealthChanged below, so that the heal button is judged by the health
    // left after this free healing.
    HealForVictory();
    // Each price starts at 25, or at 50 with the relic that doubles prices.
    _currentHealCost = Inflated(DEFAULT_HEAL_COST);
    _currentAddOrbCost = Inflated(DEFAULT_ADD_COST);
    _currentUpgradeOrbCost = Inflated(DEFAULT_UPGRADE_COST);

    _suggestionOrbs->Initialize(_currentAddOrbCost);
    PriceOn(_upgradeButton->Object())->SetGold(_currentUpgradeOrbCost);
    CheckForUpgradeButtonEnabled();
    _skipButton->Object().SetActive(true);
    CheckIfHealthChanged();
}

void BattleUpgradeCanvas::HealForVictory() const {
    using namespace Battle::StatusEffects;
    // Looks the player up by tag instead of using _playerHealthController, and gives no healing if
    // either the player or the component is missing.
    const auto player = Scenes::FindWithTag("Player");
    const auto found = player ? player->Get<Battle::PlayerHealthController>() : nullptr;
    if (!found) return Log::Error("PlayerHealthController reference missing after battle!");
    Battle::PlayerHealthController& health = *found;
    if (_relicManager->AttemptUseRelic(RelicEffect::HEAL_WITH_BULWARK)) {
        const auto statuses = health.GetInChildren<PlayerStatusEffectController>();
        if (statuses && statuses->HasEffect(StatusEffectType::Bulwark)) health.Heal(BULWARK_HEAL);
    }
    const auto node = StaticGameData::currentNode;
    if (!node || node->RoomType != Worldmap::RoomType::BOSS) return;
    if (_dedoruzurManager->LessHealingFromBosses()) {
        // Adds half of the maximum to the current health; it does not set the health to half.
        health.Heal(std::ceil(health.MaxHealth() / 2));
    } else {
        health.HealToFull();
    }
}

void BattleUpgradeCanvas::GrowPanel() {
    // The target is the width the panel has now, read before From moves the start to the minimum,
    // so the panel ends at its laid-out size. Unscaled keeps it moving even when game time is
    // slowed or stopped.
    TweenWidth(_panelToScale, _panelToScale->Width(), OPEN_TIME)
        ->From(_minPanelWidth)
        ->Unscaled()
        ->Then(this, &BattleUpgradeCanvas::FinishOpening);
}

void BattleUpgradeCanvas::FinishOpening() {
    // Only the relic buttons need work after the growth: their arrow and alignment wait until the
    // width has settled.
    if (_state != State::RELIC) return;
    ShowFirstRelicArrow(true);
    for (const auto& button : _relicPanel->GetAllInChildren<RelicButtonHandleInput>()) {
        button->StartFixAlignmentRoutine();
    }
}

void BattleUpgradeCanvas::ShowFirstRelicArrow(bool shown) const {
    const auto first = _relicPanel->GetInChildren<RelicButtonHandleInput>();
    if (first && first->selectionArrow) first->selectionArrow->Object().SetActive(shown);
}

void BattleUpgradeCanvas::CheckForUpgradeButtonEnabled() const {
    const bool canUpgrade = HasUpgradeableOrb();
    // Only the look changes here. The button can still be clicked, and ShowInventoryForUpgrade
    // refuses when there is nothing to upgrade.
    FadeToGrey(*_upgradeButton, canUpgrade ? 0 : 1);
    Tweens::Tint(_upgradeButton->Get<Image>(), canUpgrade ? _upgradeButtonDefaultColor : Color::WHITE, FADE_TIME);
}

void BattleUpgradeCanvas::CheckIfHealthChanged() const {
    const bool isFull = IsAtFullHealth();
    // Below full health the heal is always offered and the relic is not tried. At full health the
    // button stays only if the relic lets it raise the maximum instead.
    const bool isOffered = !isFull || _relicManager->AttemptUseRelic(RelicEffect::INC_MAX_HP_IF_FULL_HP);
    _healButton->Object().SetActive(isOffered);
    if (!isOffered) return;

    const auto values = _healButton->GetInChildren<TextParameters>();
    // The fraction becomes a whole percentage, so 0.25 is shown as 25.
    values->Set("POST_BATTLE_HEAL_PERCENT", Math::RoundToInt(100 * _playerHealthController->endOfBattleHealPercent()));
    values->Set("POST_BATTLE_HEAL_AMOUNT", _playerHealthController->endOfBattleHealAmount());
    values->Get<Text>()->SetTerm(isFull ? "Menu/post_battle_increase_max_hp" : "Menu/post_battle_heal_percent");
    PriceOn(_healButton->Object())->SetGold(_currentHealCost);
}

int BattleUpgradeCanvas::Inflated(int price) const {
    // Used for steps as well as prices: a price of 25 becomes 50 and a step of 10 becomes 20, so
    // the two stay in proportion.
    return _relicManager->RelicEffectActive(RelicEffect::DOUBLE_COINS_AND_PRICES) ? 2 * price : price;
}

bool BattleUpgradeCanvas::HasUpgradeableOrb() const { return !_deckManager->GetUpgradeableOrbs().empty(); }

bool BattleUpgradeCanvas::IsAtFullHealth() const {
    // Health above the maximum counts as full too.
    return _playerHealthController->CurrentHealth() >= _playerHealthController->MaxHealth();
}

// Buying

void BattleUpgradeCanvas::HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> button, Ref<SceneObject> orb) {
    // Clicks are dropped while the screen closes, the game is paused or the inventory view is
    // open, so none of them can buy or grant anything then.
    if (_isClosing || PauseMenu::Paused || InventoryViewController::isOpen) return;
    // In this state only inspecting, accepting and skipping count. Purchase clicks end here
    // without effect, just as relic clicks fall to the default below while in MAIN.
    if (_state == State::RELIC) {
        if (type == UpgradeType::INSPECT_RELIC) InspectRelic(button);
        if (type == UpgradeType::ACCEPT_RELIC) AcceptStagedRelic();
        if (type == UpgradeType::SKIP) CloseAndMoveOn();
        return;
    }
    switch (type) {
        case UpgradeType::HEALTH_HEAL: return BuyHeal();
        case UpgradeType::INSPECT_ORB_FOR_UPGRADE: return InspectUpgrade(button, orb);
        case UpgradeType::UPGRADE_CONFIRMED: return BuyUpgrade();
        case UpgradeType::INSPECT_NEW_ORB: return InspectNewOrb(button, orb);
        case UpgradeType::NEW_ORB_CONFIRMED: return BuyNewOrb(button);
        case UpgradeType::SKIP: return FinishUpgradeStep();
        default: return;
    }
}

void BattleUpgradeCanvas::BuyHeal() {
    // Payment is checked before the flag is set, so a click the player cannot afford does not use
    // up the one heal.
    if (!CanPay(_currentHealCost, _healButton->Object())) return;
    if (std::exchange(_hasHealed, true)) return Refuse();

    // The maximum grows only if the relic applies and health is full; otherwise the usual heal is
    // given. The price is the same either way.
    if (_relicManager->AttemptUseRelic(RelicEffect::INC_MAX_HP_IF_FULL_HP) && IsAtFullHealth()) {
        _playerHealthController->AdjustMaxHealth(MAX_HEALTH_GAIN);
    } else {
        _playerHealthController->HealEndOfBattleAmount();
    }
    CurrencyManager::Instance()->RemoveGold(_currentHealCost);
    CloseAdditionalWindows();

    FadeToGrey(*_healButton, 1);
    Tweens::Value(_healButton->Get<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, FADE_TIME);
    // The keys and the pad must not come to rest on a button that cannot be seen.
    _healButton->navigation.mode = Navigation::Mode::NONE;
    Selection::Offer(_skipButton->Object());
}

void BattleUpgradeCanvas::ShowInventoryForUpgrade() {
    // With nothing to upgrade the click is refused before the price matters, so the price label
    // does not shake.
    if (!HasUpgradeableOrb()) return Refuse();
    if (!CanPay(_currentUpgradeOrbCost, _upgradeButton->Object())) return;
    _mainOptionsPanel->SetActive(false);
    // The filter is set before the panel is switched on, so it is in place when the grid appears.
    _ballInventoryPanel->GetInChildren<InventoryGridPopulator>()->onlyShowUpgrades = true;
    _ballInventoryPanel->SetActive(true);
}

void BattleUpgradeCanvas::BackFromInventory() {
    _mainOptionsPanel->SetActive(true);
    _ballInventoryPanel->SetActive(false);
    Selection::Offer(_upgradeButton->Object());
}

void BattleUpgradeCanvas::InspectUpgrade(Ref<SceneObject> button, Ref<SceneObject> orb) {
    if (!HasUpgradeableOrb()) return Refuse();
    _upgradeConfirmationPanel->PopulateDataForOrbUpgrade(orb);
    OpenConfirmation(orb, button, _currentUpgradeOrbCost);
}

// The price was checked when the inventory was opened; the gold is taken only here, after the orb
// has been upgraded.
void BattleUpgradeCanvas::BuyUpgrade() {
    _deckManager->UpgradeSpecificOrb(_stagedUpgrade);
    CloseAdditionalWindows();
    // The old price is paid before the new one is set. Upgrades cost 25, then 35, then 45, or 50,
    // 70 and 90 with doubled prices.
    CurrencyManager::Instance()->RemoveGold(_currentUpgradeOrbCost);
    _currentUpgradeOrbCost += Inflated(UPGRADE_ORB_PRICE_INCREASE);
    PriceOn(_upgradeButton->Object())->SetGold(_currentUpgradeOrbCost);
    CheckForUpgradeButtonEnabled();
    BackFromInventory();
}

void BattleUpgradeCanvas::InspectNewOrb(Ref<SceneObject> button, Ref<SceneObject> orb) {
    _upgradeConfirmationPanel->PopulateDataForNewOrb(orb);
    // The price belongs to the particular orb and is worked out from the current base cost.
    OpenConfirmation(orb, button, _suggestionOrbs->PriceOf(orb, _currentAddOrbCost));
}

void BattleUpgradeCanvas::BuyNewOrb(Ref<SceneObject> button) {
    // Fixed before the base cost rises below, so the player pays what the confirmation panel
    // showed.
    const int price = _suggestionOrbs->PriceOf(_stagedUpgrade, _currentAddOrbCost);
    if (!CanPay(price, *button)) return;
    _deckManager->AddOrbToDeck(_stagedUpgrade);
    CloseAdditionalWindows();
    // That relic takes its toll in health.
    if (_relicManager->RelicEffectActive(RelicEffect::UPGRADE_ADDED_ORBS)) CheckIfHealthChanged();
    // The deck has just changed, and the new orb may be the first one that can be upgraded.
    CheckForUpgradeButtonEnabled();
    CurrencyManager::Instance()->RemoveGold(price);
    // The base cost goes from 25 to 30 to 35, or from 50 to 60 to 70 with doubled prices, and the
    // remaining suggestions are repriced from it.
    _currentAddOrbCost += Inflated(ADD_ORB_PRICE_INCREASE);
    _suggestionOrbs->UpdateOrbAdditionCosts(_currentAddOrbCost);
    _suggestionOrbs->DisableAddButton(_stagedUpgrade);
    _mainOptionsPanel->SetActive(true);
}

// Each call replaces the staged item, so a confirmation acts on the last one inspected. The button
// in returnTo is handed to the panel as the object to activate on return.
void BattleUpgradeCanvas::OpenConfirmation(Ref<SceneObject> staged, Ref<SceneObject> returnTo, int price) {
    _stagedUpgrade = staged;
    SceneObject& panel = _upgradeConfirmationPanel->Object();
    panel.SetActive(true);
    panel.Get<ControllerSupport::SubMenuControllerConnection>()->setActiveOnReturn = returnTo;
    PriceOn(panel)->SetGold(price);
}

// Does not touch the main options; a caller that needs them back has to show them itself.
void BattleUpgradeCanvas::CloseAdditionalWindows() {
    _upgradeConfirmationPanel->Object().SetActive(false);
    _ballInventoryPanel->SetActive(false);
}

// Relics

void BattleUpgradeCanvas::FinishUpgradeStep() {
    CloseAdditionalWindows();
    RelicRarity rarity = RelicRarity::NONE;
    if (StaticGameData::dataToLoad) {
        // An override beats the battle's own rarity and is reset as it is read, so it serves a
        // single grant. If dataToLoad is null, the override is left alone and the screen closes
        // without relics.
        rarity = std::exchange(StaticGameData::relicRarityOverride, RelicRarity::NONE);
        const auto battle = StaticGameData::dataToLoad.As<Data::MapDataBattle>();
        if (rarity == RelicRarity::NONE && battle) rarity = battle->grantedRelicRarity;
    }
    if (rarity == RelicRarity::NONE) {
        CloseAndMoveOn();
    } else {
        SetupRelicGrant(rarity, false);
    }
}

void BattleUpgradeCanvas::SetupRelicGrant(RelicRarity rarity, bool isTreasure) {
    // Clicks are routed as relic clicks from here on. When a treasure opens the screen, this must
    // also happen before OnFirstRun, which reads the state.
    _state = State::RELIC;
    _mainOptionsPanel->SetActive(false);
    _relicPanel->SetActive(true);

    const auto relics = _relicManager->GetMultipleRelicsOfRarity(RelicChoiceCount(rarity, isTreasure), rarity);
    const auto icons = _relicPanel->GetAllInChildren<RelicIcon>(Search::INCLUDE_INACTIVE);
    // The panel has a fixed set of icons. Those without a relic are hidden through their parent,
    // and relics beyond the last icon are not shown.
    for (std::size_t index = 0; index < icons.size(); ++index) {
        icons[index]->Object().Parent()->SetActive(index < relics.size());
        icons[index]->shouldShowTooltip = false;
        if (index < relics.size()) icons[index]->SetRelic(relics[index]);
    }
    // Needs at least one icon in the panel; at(0) throws if there is none.
    Selection::Offer(icons.at(0)->Object().Parent());
}

int BattleUpgradeCanvas::RelicChoiceCount(RelicRarity rarity, bool isTreasure) const {
    // The order matters. A boss gives 3 choices, or 5 with both relics. A treasure is set back to
    // 1 after the first bonus, so only the second can raise it, to 2 at most.
    int count = rarity == RelicRarity::BOSS ? 3 : (rarity == RelicRarity::RARE ? 2 : 1);
    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_ORB_RELIC_OPTIONS)) ++count;
    if (isTreasure) count = 1;
    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_NUBBIN_CHOICES)) ++count;
    return count;
}

void BattleUpgradeCanvas::InspectRelic(Ref<SceneObject> button) {
    RelicIcon::HideTooltip(false);
    _upgradeConfirmationPanel->PopulateDataForRelic(button->GetInChildren<RelicIcon>()->relic);
    // The button is staged, not the relic itself; AcceptStagedRelic finds the relic again through
    // the button's icon. A relic costs nothing, hence the price of 0.
    OpenConfirmation(button, button, 0);
}

void BattleUpgradeCanvas::AcceptStagedRelic() {
    RelicIcon::HideTooltip(false);
    AcceptRelic(_stagedUpgrade->GetInChildren<RelicIcon>()->relic);
}

void BattleUpgradeCanvas::AcceptRelic(Ref<Relics::Relic> relic) {
    _relicManager->AddRelic(relic);
    // Closing follows at once, and the click handler ignores clicks from then on, so the player
    // takes one relic per screen.
    CloseAndMoveOn();
}

// Closing

void BattleUpgradeCanvas::CloseAndMoveOn() {
    // The first call sets the flag and later ones return here, so the closing animation and its
    // event cannot start twice.
    if (std::exchange(_isClosing, true)) return;
    _mainCanvasGroup->interactable = false;
    Selection::Set(nullptr);
    // The opening may still be running, and both animations drive the same width.
    Tweens::Stop(_panelToScale);
    const auto fade = Tweens::Value(_mainCanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, FADE_TIME);
    Tweens::Sequence(this)
        ->Add(TweenWidth(_panelToScale, _minPanelWidth, CLOSE_TIME))
        ->At(CLOSE_FADE_DELAY, fade)
        ->Unscaled()
        ->Then(this, &BattleUpgradeCanvas::SignalMoveOn);
}

void BattleUpgradeCanvas::SignalMoveOn() {
    // Listeners are called while the screen is still active; it is switched off only afterwards.
    OnBattleUpgradeOver();
    Object().SetActive(false);
}

}  // namespace NubbinUI::PostBattle
