#pragma once

#include "run/relics/RelicRarity.h"
#include "world/rewards/UpgradeOption.h"

class Button;
class CanvasGroup;
class DeckManager;
class PopulateSuggestionOrbs;
class RectTransform;
namespace Battle {
class PlayerHealthController;
}
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace NubbinUI::PostBattle {

class UpgradeConfirmationPanel;

/// The spoils of a battle: a heal, upgrades and new orbs for gold, then a choice of relics if the battle grants one.
/// A treasure chest opens it at the relics.
class BattleUpgradeCanvas : public Component {
public:
    enum class State { MAIN = 0, RELIC = 1 };

    static constexpr int DEFAULT_ADD_COST = 25;
    static constexpr int DEFAULT_HEAL_COST = 25;
    static constexpr int DEFAULT_UPGRADE_COST = 25;
    static constexpr int ADD_ORB_PRICE_INCREASE = 5;
    static constexpr int UPGRADE_ORB_PRICE_INCREASE = 10;

    /// The screen has closed.
    static inline Event<> OnBattleUpgradeOver;

    static void Describe(Fields<BattleUpgradeCanvas>& fields);

    /// Call this before switching the screen on.
    void ConfigureForPostBattleRewards(Ref<DeckManager> deckManager, Ref<Battle::PlayerHealthController> health);
    /// Call this right after switching the screen on.
    void ConfigureForRelicGrantOnly(Relics::RelicRarity rarity) { SetupRelicGrant(rarity, true); }
    void SetupRelicGrant(Relics::RelicRarity rarity, bool isTreasure);

    void ShowInventoryForUpgrade();
    void BackFromInventory();
    void CloseAdditionalWindows();
    void AcceptRelic(Ref<Relics::Relic> relic);
    /// Goes on to the relics if there are any, and otherwise closes.
    void FinishUpgradeStep();
    /// Harmless when the screen is already closing.
    void CloseAndMoveOn();

private:
    using UpgradeType = UpgradeOption::UpgradeType;

    void OnActivated() override;
    void OnFirstRun() override;

    void SetUpOffers();
    void HealForVictory() const;
    void GrowPanel();
    void FinishOpening();
    void ShowFirstRelicArrow(bool shown) const;
    void CheckForUpgradeButtonEnabled() const;
    void CheckIfHealthChanged() const;
    void SignalMoveOn();

    void HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> button, Ref<SceneObject> orb);
    void BuyHeal();
    void InspectUpgrade(Ref<SceneObject> button, Ref<SceneObject> orb);
    void BuyUpgrade();
    void InspectNewOrb(Ref<SceneObject> button, Ref<SceneObject> orb);
    void BuyNewOrb(Ref<SceneObject> button);
    void InspectRelic(Ref<SceneObject> button);
    void AcceptStagedRelic();
    void OpenConfirmation(Ref<SceneObject> staged, Ref<SceneObject> returnTo, int price);
    int RelicChoiceCount(Relics::RelicRarity rarity, bool isTreasure) const;
    /// Prices and their steps double with the relic that doubles the coins.
    int Inflated(int price) const;
    bool HasUpgradeableOrb() const;
    bool IsAtFullHealth() const;

    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<UpgradeConfirmationPanel> _upgradeConfirmationPanel;
    Ref<RectTransform> _panelToScale;
    Ref<SceneObject> _ballInventoryPanel;
    Ref<SceneObject> _mainOptionsPanel;
    Ref<SceneObject> _relicPanel;
    Ref<PopulateSuggestionOrbs> _suggestionOrbs;
    Ref<Button> _upgradeButton;
    Color _upgradeButtonDefaultColor = Color::WHITE;
    Ref<Button> _healButton;
    Ref<Button> _skipButton;
    Ref<Relics::RelicManager> _relicManager;
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    /// The width from which the panel unrolls.
    float _minPanelWidth = 42;

    Ref<DeckManager> _deckManager;
    Ref<Battle::PlayerHealthController> _playerHealthController;
    /// The orb, or the relic's button, that the confirmation panel shows.
    Ref<SceneObject> _stagedUpgrade;
    State _state = State::MAIN;
    int _currentHealCost = DEFAULT_HEAL_COST;
    int _currentAddOrbCost = DEFAULT_ADD_COST;
    int _currentUpgradeOrbCost = DEFAULT_UPGRADE_COST;
    bool _hasHealed = false;
    bool _isClosing = false;
};

}  // namespace NubbinUI::PostBattle
