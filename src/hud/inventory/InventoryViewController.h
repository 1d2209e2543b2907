#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"
#include "world/rewards/UpgradeOption.h"

class Button;
class DeckManager;
class InventoryGridPopulator;
class Text;

namespace NubbinUI {

namespace PostBattle {
class UpgradeConfirmationPanel;
}

/// The window that shows the whole deck: to look at, or to pick an orb from for a scenario or the shop.
class InventoryViewController : public Component {
public:
    enum class InventoryViewState { Viewing = 0, Upgrading = 1, Removing = 2, Duplicating = 3, RemovingShop = 4 };

    static inline Event<bool> onInventoryViewToggled;
    static inline bool& isOpen = ClassWide(false);
    /// Stays set to the end of the frame in which the view closes.
    static inline bool& wasOpenThisFrame = ClassWide(false);

    static void Describe(Fields<InventoryViewController>& fields);

    // These three report the choice, or its absence, to the running conversation.
    void ShowInventoryForOrbUpgrade(bool skippable);
    void ShowInventoryForOrbRemoval(bool skippable);
    void ShowInventoryForOrbDuplication(bool skippable);
    void ShowInventoryForOrbRemovalShop();

    void ShowAllInventory();
    void ShowInventoryUpgradeOnly();
    /// Opens the view or closes it.
    void DeckButtonPressed();
    /// Closes it with no orb chosen.
    void HideInventory();
    void ToggleBackButton(bool show);

    Ref<DeckManager> deckManager;
    Ref<InventoryGridPopulator> inventoryGridPopulator;
    Ref<PostBattle::UpgradeConfirmationPanel> upgradeConfirmationPanel;
    Ref<Button> backButton;
    /// Switched off while the view is open. May be none.
    Ref<SceneObject> playfieldMouseDetector;

private:
    using UpgradeType = PostBattle::UpgradeOption::UpgradeType;

    void OnActivated() override;
    void OnDeactivated() override;

    void ShowForChoice(InventoryViewState state, bool skippable);
    void ShowInventory(bool onlyUpgrades);
    void SetCurtainInactive() { _wasPlayfieldDetectorActive = true; }

    void HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> button, Ref<SceneObject> orb);
    void ShowConfirmationPanel(Ref<SceneObject> button, Ref<SceneObject> orb);
    void ConfirmationButtonClicked(UpgradeType type, Ref<SceneObject> orb);
    void OrbSelected(const std::string& chosenOrb, const std::string& upgradedOrb);
    bool IsChoosingForConversation() const;

    void Close();
    Routine ForgetOpeningAtEndOfFrame();

    Ref<SceneObject> _mainContainer;
    Ref<Text> _title;

    InventoryViewState _state = InventoryViewState::Viewing;
    /// The player cannot leave without picking an orb.
    bool _mustChoose = false;
    bool _awaitsConfirmation = false;
    bool _wasPlayfieldDetectorActive = true;
    Ref<SceneObject> _previouslySelected;
};

}  // namespace NubbinUI
