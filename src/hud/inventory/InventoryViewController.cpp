#include "hud/inventory/InventoryViewController.h"

#include "battle/attacks/Attack.h"
#include "frontend/input/Selection.h"
#include "frontend/input/SubMenuControllerConnection.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/inventory/InventoryGridPopulator.h"
#include "hud/pause/PauseMenu.h"
#include "platform/conversation/Conversations.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "run/deck/DeckManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"
#include "world/scenarios/DialogueSystemScenario.h"
#include "world/shop/RemoveOrbButton.h"

namespace NubbinUI {

using State = InventoryViewController::InventoryViewState;

namespace {

std::string NameOf(Ref<SceneObject> orb) {
    const auto attack = orb ? orb->Get<Battle::Attacks::Attack>() : nullptr;
    return attack ? attack->GetNameWithLevel() : "";
}

const char* TitleOf(State state) {
    switch (state) {
        case State::Viewing: return "Hud/deck_title";
        case State::Upgrading: return "Hud/deck_upgrade";
        case State::Duplicating: return "Hud/deck_duplicate";
        default: return "Hud/deck_remove";
    }
}

void ResumeConversation(const std::string& chosenOrb) {
    Conversations::SetVariable("chosenOrb", chosenOrb);
    Conversations::RefreshAnswers();
    Conversations::Send("MenuClosed");
}

void ChargeForRemoval() {
    if (const auto button = Scenes::Find<RemoveOrbButton>()) {
        button->OrbRemoved();
    } else {
        Log::Error("Cannot find RemoveOrbButton!");
    }
}

}  // namespace

void InventoryViewController::Describe(Fields<InventoryViewController>& fields) {
    fields.Add("deckManager", &InventoryViewController::deckManager)
        .Add("_mainContainer", &InventoryViewController::_mainContainer)
        .Add("_title", &InventoryViewController::_title)
        .Add("inventoryGridPopulator", &InventoryViewController::inventoryGridPopulator)
        .Add("upgradeConfirmationPanel", &InventoryViewController::upgradeConfirmationPanel)
        .Add("backButton", &InventoryViewController::backButton)
        .Add("playfieldMouseDetector", &InventoryViewController::playfieldMouseDetector)
        .Method("ShowAllInventory", &InventoryViewController::ShowAllInventory)
        .Method("ShowInventoryUpgradeOnly", &InventoryViewController::ShowInventoryUpgradeOnly)
        .Method("DeckButtonPressed", &InventoryViewController::DeckButtonPressed)
        .Method("HideInventory", &InventoryViewController::HideInventory);
}
REGISTER_TYPE(InventoryViewController);

void InventoryViewController::OnActivated() {
    Listen(Tarvo::Scenarios::DialogueSystemScenario::DialogueCurtainRemoved,
           &InventoryViewController::SetCurtainInactive);
    Listen(PostBattle::UpgradeOption::OnUpgradeOptionClicked, &InventoryViewController::HandleUpgradeOptionClicked);
}

void InventoryViewController::OnDeactivated() {
    isOpen = false;
    wasOpenThisFrame = false;
    _awaitsConfirmation = false;
}

void InventoryViewController::ShowInventoryForOrbUpgrade(bool skippable) { ShowForChoice(State::Upgrading, skippable); }

void InventoryViewController::ShowInventoryForOrbRemoval(bool skippable) { ShowForChoice(State::Removing, skippable); }

void InventoryViewController::ShowInventoryForOrbDuplication(bool skippable) {
    ShowForChoice(State::Duplicating, skippable);
}

void InventoryViewController::ShowInventoryForOrbRemovalShop() { ShowForChoice(State::RemovingShop, true); }

void InventoryViewController::ShowAllInventory() { ShowInventory(false); }

void InventoryViewController::ShowInventoryUpgradeOnly() { ShowInventory(true); }

void InventoryViewController::DeckButtonPressed() {
    if (PauseMenu::Paused || PauseMenu::PauseBlock || _mustChoose) return;
    if (isOpen) {
        HideInventory();
    } else if (!GameBlockingWindow::windowOpen()) {
        ShowAllInventory();
    }
}

void InventoryViewController::ToggleBackButton(bool show) { backButton->Object().SetActive(show); }

void InventoryViewController::ShowForChoice(State state, bool skippable) {
    _state = state;
    ShowInventory(state == State::Upgrading);
    _mustChoose = !skippable && inventoryGridPopulator->firstObject();
    ToggleBackButton(!_mustChoose);
}

void InventoryViewController::ShowInventory(bool onlyUpgrades) {
    if (!isOpen) {
        _previouslySelected = Selection::Current();
        if (playfieldMouseDetector) _wasPlayfieldDetectorActive = playfieldMouseDetector->IsActiveSelf();
    }
    Selection::Set(nullptr);
    if (playfieldMouseDetector) playfieldMouseDetector->SetActive(false);

    isOpen = true;
    wasOpenThisFrame = true;
    onInventoryViewToggled(true);

    _title->SetTerm(TitleOf(_state));
    inventoryGridPopulator->onlyShowUpgrades = onlyUpgrades;
    upgradeConfirmationPanel->Object().SetActive(false);
    _mainContainer->SetActive(false);  // the grid is built as it is switched on
    _mainContainer->SetActive(true);
    if (!inventoryGridPopulator->firstObject()) Selection::Offer(backButton->Object());
}

void InventoryViewController::HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> button,
                                                         Ref<SceneObject> orb) {
    if (!isOpen) return;
    if (type == UpgradeType::INSPECT_ORB_FOR_UPGRADE) {
        ShowConfirmationPanel(button, orb);
    } else if (std::exchange(_awaitsConfirmation, false)) {
        ConfirmationButtonClicked(type, orb);
    }
}

void InventoryViewController::ShowConfirmationPanel(Ref<SceneObject> button, Ref<SceneObject> orb) {
    auto& panel = *upgradeConfirmationPanel;
    panel.Get<ControllerSupport::SubMenuControllerConnection>()->setActiveOnReturn = button;
    panel.Object().SetActive(true);
    _awaitsConfirmation = _state != State::Viewing;

    switch (_state) {
        case State::Viewing: return panel.PopulateDataForInspectOrb(orb);
        case State::Upgrading: return panel.PopulateDataForOrbUpgrade(orb);
        case State::Duplicating: return panel.PopulateDataForDuplication(orb);
        case State::Removing:
        case State::RemovingShop: return panel.PopulateDataForRemoveOrb(orb);
    }
}

void InventoryViewController::ConfirmationButtonClicked(UpgradeType type, Ref<SceneObject> orb) {
    const std::string chosenOrb = NameOf(orb);
    if (type == UpgradeType::DUPLICATE_ORB_CONFIRMED) {
        deckManager->AddOrbToDeck(orb);
        OrbSelected(chosenOrb, "");
    } else if (type == UpgradeType::REMOVE_ORB_CONFIRMED) {
        deckManager->RemoveSpecifiedOrbFromDeck(orb);
        OrbSelected(chosenOrb, "");
    } else if (type == UpgradeType::UPGRADE_CONFIRMED) {
        OrbSelected(chosenOrb, NameOf(deckManager->UpgradeSpecificOrb(orb)));
    }
}

void InventoryViewController::OrbSelected(const std::string& chosenOrb, const std::string& upgradedOrb) {
    if (IsChoosingForConversation()) {
        Conversations::SetVariable("upgradedOrb", upgradedOrb);
        ResumeConversation(chosenOrb);
    }
    // The shop hides its buttons behind the view, and has them back once it is closed.
    const bool isPaidFor = _state == State::RemovingShop;
    Close();
    if (isPaidFor) ChargeForRemoval();
}

void InventoryViewController::HideInventory() {
    if (IsChoosingForConversation()) ResumeConversation("nil");
    Close();
}

bool InventoryViewController::IsChoosingForConversation() const {
    return _state == State::Upgrading || _state == State::Removing || _state == State::Duplicating;
}

void InventoryViewController::Close() {
    _state = State::Viewing;
    _mustChoose = false;
    _awaitsConfirmation = false;
    isOpen = false;
    Run(ForgetOpeningAtEndOfFrame());
    onInventoryViewToggled(false);

    upgradeConfirmationPanel->Object().SetActive(false);
    _mainContainer->SetActive(false);
    ToggleBackButton(true);
    if (playfieldMouseDetector) playfieldMouseDetector->SetActive(_wasPlayfieldDetectorActive);
    Selection::Remember(_previouslySelected);
    Selection::Set(_previouslySelected);
}

Routine InventoryViewController::ForgetOpeningAtEndOfFrame() {
    co_await EndOfFrame();
    wasOpenThisFrame = isOpen;
}

}  // namespace NubbinUI
